// One token of a meta-command as the token loop hands it to its body: the
// token number, its parameters and what the body may need to know of the
// call it runs in.
#pragma once
#include "database/int16.h"

namespace plyx {

struct TokenCall {
  int Token = 0;           // the low byte of the token's slot
  int16 P1 = 0;            // the parameters; 0 when the token takes fewer
  int16 P2 = 0;
  int16 CommandIndex = 0;  // the number of the command being run
  bool Trace = false;      // flag 0 as read at the start of this call
};

}  // namespace plyx

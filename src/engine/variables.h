// The game's flags, counters and variables by an index from a token: none
// for an index outside its table.
#pragma once
#include "database/int16.h"

namespace plyx {

bool* FlagAt(int16 index);
int16* CounterAt(int16 index);
int16* VariableAt(int16 index);

}  // namespace plyx

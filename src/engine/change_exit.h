// Rewiring an exit of the current room together with the way back.
#pragma once
#include "database/int16.h"

namespace plyx {

// Direction 1 to 12 of the current room leads to `target` (a room), and
// the target's opposite exit leads back; a target of 0 closes the exit and
// the way back from the room it led to. Anything else does nothing. With
// the trace on, four lines show the change first.
void ChangeExit(int16 direction, int16 target, bool trace);

}  // namespace plyx

// The end of every turn: the running counters advance and the hostile
// creatures in the player's lit room lose patience or strike.
#pragma once
#include "database/int16.h"

namespace plyx {

void CreaturesTakeTurn();
// The creature kills the player; its count of attacks (when they made it
// strike) or of turns waited starts again.
void CreatureStrikes(int16 creature);

}  // namespace plyx

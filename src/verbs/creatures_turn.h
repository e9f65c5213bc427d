// The end of every turn: the running counters advance and the creatures
// in the player's room act.
#pragma once

namespace plyx {

void CreaturesTakeTurn();

}  // namespace plyx

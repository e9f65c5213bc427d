#include "verbs/creatures_turn.h"

#include "database/world.h"

namespace plyx {

void CreaturesTakeTurn() {
  // A counter runs once the game has set it above 0.
  for (int16& counter : State().Counters)
    if (counter > 0) counter = Add16(counter, 1);
  // The hostile creatures' patience and their strike come with combat.
}

}  // namespace plyx

// The score: computed afresh whenever it is shown or compared, and the
// report that closes every game.
#pragma once
#include "database/int16.h"

namespace plyx {

// The bonus, the points of the rooms seen, of the nouns in the treasure
// room or at hand, and of the creatures at hand.
int16 CurrentScore();
// The death and winning lines when they hold, then the rooms visited, the
// score out of the possible score and the saves and restores.
void ShowScoreReport();

}  // namespace plyx

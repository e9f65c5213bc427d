// The score and the other sums of the score report, counted afresh from
// the world whenever they are needed; none of them is ever stored.
#pragma once
#include "database/int16.h"

namespace plyx {

// The bonus, the points of the rooms seen, of the nouns in the treasure
// room or at hand, and of the creatures at hand.
int16 CurrentScore();
// The points of every room, noun and creature that is not named "none",
// or the game's own maximum score when it sets one above 0.
int16 PossibleScore();
// Rooms the player has seen, and rooms that are not named "none".
int16 VisitedRoomCount();
int16 RealRoomCount();

}  // namespace plyx

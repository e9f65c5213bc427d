// The two actions that ask the player: the number prompt and the game's
// own questions. Both end the game at the end of input, as every read does.
#pragma once
#include "database/int16.h"

namespace plyx {

// Asks until the reply holds a number from low to high (any number when
// low = high, or when low is above high, a range nothing could satisfy);
// keeps it as NumberAnswer.
void AskNumber(int16 low, int16 high);
// Asks question `number` (1 to 25, not "NONE") and sets AnswerCorrect when
// the reply holds the answer as a whole word; asks nothing otherwise.
void AskQuestion(int16 number);

}  // namespace plyx

// The actions that show the game's texts and use the screen, the clock and
// the loudspeaker.
#pragma once
#include "database/int16.h"

namespace plyx {

// Message 1 to 250; nothing for another number.
void ShowMessage(int16 number);
void ShowRandomMessage(int16 low, int16 high);
// The description of a room, noun or creature; nothing for another number.
void DescribeThing(int16 number);
void ListContents(int16 place);
void DescribeRoomAgain();
void ClearTextWindow();
void BlankLine();
// At most 65 seconds: the wait is counted in 16-bit milliseconds.
void PauseSeconds(int16 seconds);
void PlayTone(int16 hertz, int16 milliseconds);

}  // namespace plyx

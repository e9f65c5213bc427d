// Row 1 of the screen: the room, the score and the move count.
#pragma once
#include <string_view>

namespace plyx {

// Draws the status line and comes back to the game window, with the cursor
// where it was and the normal colours.
void StatusLine(std::string_view roomName, int score, int moves);

}  // namespace plyx

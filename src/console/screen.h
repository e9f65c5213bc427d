// The screen: colours, clearing and cursor shapes, over the console.
#pragma once
#include <string_view>

namespace plyx {

// The COLORS command and the title file's colour directives.
void SetColours(std::string_view line);
void UseInputColours();
void UseNormalColours();

// The whole screen; the game window only.
void ClearScreen();
void ClearGameWindow();

void HideCursor();
void ShowBlockCursor();
// The normal cursor, as the program leaves it at its end.
void RestoreCursor();

}  // namespace plyx

// First versions: the colour settings are not kept yet, so the colour
// switches leave the console's colours alone.
#include "console/screen.h"

#include "platform/console.h"

namespace plyx {

void SetColours(std::string_view) {}
void UseInputColours() {}
void UseNormalColours() {}

void ClearScreen() {
  TheConsole().SelectWindow(Window::FullScreen);
  TheConsole().ClearWindow();
}

void ClearGameWindow() { TheConsole().ClearWindow(); }

void HideCursor() { TheConsole().SetCursorShape(CursorShape::Hidden); }
void ShowBlockCursor() { TheConsole().SetCursorShape(CursorShape::Block); }
void RestoreCursor() { TheConsole().SetCursorShape(CursorShape::Normal); }

}  // namespace plyx

// The terminal console itself, once its opening has the library running
// and the window made (terminal_opening.cpp).
#pragma once
#include <memory>

#include "platform/console.h"
#include "platform/terminal/terminal_drawing.h"

namespace plyx {

// The console drawing on `window`, the library's window of 80 x 25; it
// ends the library when it is destroyed.
std::unique_ptr<Console> MakeTerminalConsole(WINDOW* window, bool utf8);

}  // namespace plyx

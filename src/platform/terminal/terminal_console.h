// The console on a terminal, through ncurses: an 80 x 25 screen whose row 1
// is the status line and whose rows 2 to 25 scroll.
#pragma once
#include <memory>
#include <string>

#include "platform/console.h"

namespace plyx {

// The terminal console, or nullptr with `whyNot` set to one line saying why
// (the terminal is too small or cannot be driven); the terminal is then
// left as it was.
std::unique_ptr<Console> OpenTerminalConsole(std::string& whyNot);

}  // namespace plyx

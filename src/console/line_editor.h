// Reading typed lines and pauses.
#pragma once
#include <string>

#include "console/console_state.h"

namespace plyx {

// Opens the keyboard stream and gives the console its first text colour
// (yellow on black, or bright white on black on a monochrome screen).
void OpenKeyboardStream();
// One character per key press: an extended key gives the escape character
// and then, at the next read, its scan code.
char KeyboardRead();

// What the read in progress, or the last one, waits for (LineWanted, in
// the console state).
LineWanted WantedLine();

// One typed line, upper case, at most 80 characters. While the main loop
// waits for a command (the function keys are on) the line is a command whatever
// `wanted` says.
std::string ReadCommandLine(LineWanted wanted = LineWanted::Answer);
// "-- Hit <RETURN> to continue --" and a wait for Return.
void HitReturn();

}  // namespace plyx

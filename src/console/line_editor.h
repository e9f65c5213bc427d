// Reading typed lines and pauses.
#pragma once
#include <string>

namespace plyx {

// Opens the keyboard stream and gives the console its first text colour
// (yellow on black, or bright white on black on a monochrome screen).
void OpenKeyboardStream();
// One character per key press: an extended key gives the escape character
// and then, at the next read, its scan code.
char KeyboardRead();

// One typed line, upper case, at most 80 characters.
std::string ReadCommandLine();
// "-- Hit <RETURN> to continue --" and a wait for Return.
void HitReturn();

}  // namespace plyx

// Reading typed lines and pauses.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace plyx {

// True only while the main loop waits for a command.
extern bool FunctionKeysOn;
// The echo shows letters in upper case (off with the "/L" option).
extern bool EchoUpperCase;

// Opens the keyboard stream and gives the console its first text colour
// (yellow on black, or bright white on black on a monochrome screen).
void OpenKeyboardStream();
// One character per key press: an extended key gives the escape character
// and then, at the next read, its scan code.
char KeyboardRead();

// The command that a function or cursor key puts in the line, by the scan
// code that follows the escape character; a command ending in a blank
// waits for its noun.
std::optional<std::string_view> KeyCommandFor(char scanCode);

// One typed line, upper case, at most 80 characters.
std::string ReadCommandLine();
// "-- Hit <RETURN> to continue --" and a wait for Return.
void HitReturn();

}  // namespace plyx

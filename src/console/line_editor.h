// Reading typed lines and pauses.
#pragma once
#include <string>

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

// What a typed line answers: a driver that types for the player (the
// library layer) tells the game's questions apart by it.
enum class LineWanted { Command, Return, YesNo, Number, Answer };
// What the read in progress, or the last one, waits for.
LineWanted WantedLine();

// One typed line, upper case, at most 80 characters. While the main loop
// waits for a command (FunctionKeysOn) the line is a command whatever
// `wanted` says.
std::string ReadCommandLine(LineWanted wanted = LineWanted::Answer);
// "-- Hit <RETURN> to continue --" and a wait for Return.
void HitReturn();

}  // namespace plyx

// Facts about the program's standard input and output, and standard input
// as the plain console reads it.
#pragma once
#include <istream>

namespace plyx {

// Standard input and standard output are both terminals.
bool StandardStreamsAreTerminals();

// Standard input is a terminal: its function, cursor and keypad keys
// arrive as escape sequences.
bool StandardInputIsTerminal();

// Standard input is a terminal that shows typed characters by itself (its
// echo is on), so the program must not show them a second time.
bool StandardInputEchoes();

// Standard input read straight from its file descriptor: a wait for input
// ends when a stop signal arrives (Ctrl-C, termination, hang-up), and the
// stream then ends.
std::istream& StandardInput();

}  // namespace plyx

// The program from its options to its end, over the console already set.
#pragma once
#include "platform/options.h"

namespace plyx {

// Runs the program; every way of ending returns here (exit status 0).
void RunProgram(const Options& options);

// The end of input reached a read: as if Return had ended it; once the game
// is loaded it then ends as a confirmed QUIT does.
void EndAtEndOfInput();

}  // namespace plyx

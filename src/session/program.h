// The program from its options to its end, over the console already set.
#pragma once
#include "platform/options.h"

namespace plyx {

// Runs the program; every way of ending returns here (exit status 0).
void RunProgram(const Options& options);

}  // namespace plyx

// The program's --json and --mcp modes: the library layer on the standard
// streams (main chooses them before any console is opened).
#pragma once
#include "platform/options.h"

namespace plyx::api {

// The exit status (0, as for every way the program ends).
int RunForPrograms(const Options& options);

}  // namespace plyx::api

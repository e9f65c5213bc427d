// Where the running program lives, for the files installed beside it.
#pragma once
#include <string>

namespace plyx {

// The directory of the running executable; empty when it cannot be told.
std::string ProgramDirectory();

}  // namespace plyx

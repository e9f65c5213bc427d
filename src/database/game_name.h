// The game's name, which the game's files and saved games are named after.
#pragma once
#include <string>

namespace plyx {

// The game's name without its directory: trimmed, upper case, at most 22
// characters. Set by start-up from the command line.
extern std::string BaseName;

}  // namespace plyx

// Test games written from a readable source beside the tests by the
// game-file writer, then loaded through the real loader.
#pragma once
#include <string>

namespace plyx::testing {

// Writes the game of `source` (a path relative to the tests' source
// directory) into a directory of its own under the test build directory,
// resets the world and the sentence, fills the verb table and loads the
// game `baseName` from there. False with `error` set when any step fails.
bool LoadFixtureGame(const std::string& source, const std::string& baseName, std::string& error);

}  // namespace plyx::testing

// Test games written from a readable source beside the tests by the
// game-file writer, then loaded through the real loader.
#pragma once
#include <string>

#include "support/scratch_dir.h"

namespace plyx::test_support {

// Owns a scratch directory of its own (current while the object lives), so
// that tests running side by side never share game files.
class FixtureGame {
 public:
  // Writes the game of `source` (a path relative to the tests' source
  // directory) into the scratch directory, resets the world and the
  // sentence, fills the verb table and loads the game `baseName`. False
  // with `error` set when any step fails.
  bool Load(const std::string& source, const std::string& baseName, std::string& error);

 private:
  ScratchDirectory directory_;
};

}  // namespace plyx::test_support

#include "support/fixture_game.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "database/loader.h"
#include "database/verb_table.h"
#include "database/world.h"
#include "gamewriter/gamewriter.h"
#include "parser/sentence.h"

namespace plyx::testing {

bool LoadFixtureGame(const std::string& source, const std::string& baseName, std::string& error) {
  namespace fs = std::filesystem;
  std::ifstream in(fs::path(PLYX_TEST_SOURCE_DIR) / source);
  if (!in) {
    error = "cannot read " + source;
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  // Each test runs in a process of its own and CTest runs them side by side:
  // a directory per load keeps one test from reading another's half-written
  // files. It is removed once loaded; the open description file stays readable.
  std::random_device seed;
  const fs::path outDir = fs::path(PLYX_TEST_BINARY_DIR) / "fixture_games" /
                          (baseName + "-" + std::to_string(seed()));
  if (!gamewriter::WriteGameFromSource(text.str(), outDir.string(), error)) return false;

  ResetWorld();
  ResetSentence();
  InitVerbTable();
  const fs::path here = fs::current_path();
  fs::current_path(outDir);
  const bool loaded = LoadGame(baseName, error);
  fs::current_path(here);
  std::error_code ignored;
  fs::remove_all(outDir, ignored);
  return loaded;
}

}  // namespace plyx::testing

/*
 * Turns a game source from the test tree into game files and reads them back through LoadGame,
 * resetting the world, sentence and verb table in between; a failed step returns false, with
 * unreadable sources named in error.
 */
#include "support/fixture_game.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "database/loader.h"
#include "database/verb_table.h"
#include "database/world.h"
#include "parser/sentence.h"

namespace plyx::test_support {

bool FixtureGame::Load(const std::string& source, const std::string& baseName,
                       std::string& error) {
  std::ifstream in(std::filesystem::path(PLYX_TEST_SOURCE_DIR) / source);
  if (!in) {
    error = "cannot read " + source;
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  if (!WriteGameHere(text.str(), error)) return false;
  ResetWorld();
  ResetSentence();
  InitVerbTable();
  return LoadGame(baseName, error);
}

}  // namespace plyx::test_support

/*
 * Joins the two halves of the writer: a source text is parsed into a fresh Game, whose files are
 * then written. The variant taking a path reads the file whole, passes its text on and puts the
 * path before any error that comes back.
 */
#include "gamewriter/gamewriter.h"

#include <fstream>
#include <sstream>

#include "game_model.h"

namespace plyx::gamewriter {

bool WriteGameFromSource(const std::string& sourceText, const std::string& outDir,
                         std::string& error) {
  Game game;
  if (!ParseGame(sourceText, game, error)) return false;
  return WriteGameFiles(game, outDir, error);
}

bool WriteGameFromFile(const std::string& sourcePath, const std::string& outDir,
                       std::string& error) {
  std::ifstream in(sourcePath, std::ios::binary);
  if (!in) {
    error = "cannot read " + sourcePath;
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (!WriteGameFromSource(text.str(), outDir, error)) {
    error = sourcePath + ": " + error;
    return false;
  }
  return true;
}

}  // namespace plyx::gamewriter

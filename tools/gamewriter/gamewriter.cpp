#include "gamewriter/gamewriter.h"

#include <fstream>
#include <sstream>

#include "game_model.h"

namespace plyx::gamewriter {

bool WriteGameFromSource(const std::string& sourceText, const std::string& outDir,
                         std::string& error, std::string* gameName) {
  Game game;
  if (!ParseGame(sourceText, game, error)) return false;
  if (gameName) *gameName = game.Name;
  return WriteGameFiles(game, outDir, error);
}

bool WriteGameFromFile(const std::string& sourcePath, const std::string& outDir,
                       std::string& error, std::string* gameName) {
  std::ifstream in(sourcePath, std::ios::binary);
  if (!in) {
    error = "cannot read " + sourcePath;
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (!WriteGameFromSource(text.str(), outDir, error, gameName)) {
    error = sourcePath + ": " + error;
    return false;
  }
  return true;
}

}  // namespace plyx::gamewriter

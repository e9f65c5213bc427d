// Start-up: the command line, the game's files, the title screen, loading,
// the introduction and the instructions.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "database/session_state.h"

namespace plyx {

// The game's base name followed by `extension` (".DA1", ".TTL", ".DAT" ...).
std::string GameFileName(std::string_view extension);

// What the game's arguments ask for.
struct ArgumentChoice {
  bool showUsage = false;
  std::string gameName;  // as given, only trimmed of blanks
  bool echoUpperCase = true;
  bool videoServices = false;
};
ArgumentChoice ChooseFromArguments(const std::vector<std::string>& arguments);

// Sets the options and checks the game's files, or shows the usage text
// and ends the program.
void ParseArguments(const std::vector<std::string>& arguments);
void WriteUsageText();

// A game name split into its directory part and base name.
struct GamePath {
  std::string directory;  // as given, without a trailing separator; empty when none
  std::string baseName;   // trimmed, upper case, at most 22 characters
};
GamePath SplitGamePath(std::string_view name);

// Makes the game's directory current and checks its files; ends the
// program with a message when they are missing.
void CheckGameFiles(std::string_view name);

// The file (found whatever its letter case) can be opened for reading.
bool FileExists(std::string_view name);

void ShowTitle();
// A colour directive of the title file is applied and the line emptied.
void TitleColourDirective(std::string& line);
// Writes `text` centred on an 80-column line of GameOutput.
void CenterLine(std::string_view text);
void OfferInstructions();

// The whole start-up, up to the two empty lines before the first room.
void StartUp(const std::vector<std::string>& arguments);
// The world has been loaded (an end of input then ends the game with a
// line end; before it the program just ends).
inline bool GameLoaded() { return Session().GameLoaded; }

}  // namespace plyx

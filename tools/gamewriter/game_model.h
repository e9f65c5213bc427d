// The game as the source describes it, between reading the source and
// writing the files.
#pragma once
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "database/records.h"

namespace plyx::gamewriter {

// A text for the description file. `Given` tells an empty text (it still
// gets a start record) from no text at all.
struct TextBlock {
  bool Given = false;
  std::vector<std::string> Lines;
};

struct RoomDef {
  int Line = 0;  // of its header in the source
  RoomRecord Record;
  std::optional<int16> Contents;
  TextBlock Description, Help, Special;
};

struct NounDef {
  int Line = 0;  // of its header in the source
  NounRecord Record;
  std::optional<int16> Contents;
  TextBlock Description, Push, Pull, Text, Turn, Play;
};

struct CreatureDef {
  int Line = 0;  // of its header in the source
  CreatureRecord Record;
  std::optional<int16> Contents;
  TextBlock Description;
};

// A meta-command, with the redirection target that follows it in the file.
struct CommandDef {
  int Line = 0;
  int Key = 0;  // the command key it is filed under
  CommandRecord Record;
  std::optional<CommandRecord> RedirectTarget;
};

// Deliberate faults, applied after the files are laid out.
struct DA1Edit {
  enum Kind { Replace, Insert } What;
  int Line;
  std::string Text;
  int SourceLine = 0;  // the statement, for the error
};

struct Game {
  std::string Name;  // base name, upper case
  int16 StartRoom = 0, TreasureRoom = 0, ResurrectionRoom = 0, MaxLives = 0, MaxScore = 0;
  std::optional<int16> MaxRoom, MaxNoun, MaxCreature, CommandCount, CarriedCount, WornCount;
  std::optional<std::string> Marker;
  std::map<int, std::pair<int16, int16>> KeyRanges;  // key -> (first, last) overrides
  bool KeepCommandOrder = false;                     // not grouped by key

  TextBlock Intro, Title, Instructions;
  std::array<std::string, 26> Questions, Answers;  // 1..25
  std::array<std::optional<std::string>, 106> VerbSynonyms;
  std::map<int, TextBlock> Messages;  // 1..250
  std::map<int, int> MessageLines;    // message -> the source line of its header

  std::map<int, RoomDef> Rooms;
  std::map<int, NounDef> Nouns;
  std::map<int, CreatureDef> Creatures;
  std::vector<CommandDef> Commands;

  std::vector<std::string> Omitted;                // extensions, e.g. "DA4"
  std::map<std::string, long> Truncated;           // extension -> bytes kept
  std::vector<DA1Edit> DA1Edits;
  std::optional<int> DA1Keep;                      // DA1 cut after this many lines
};

// Reads the source into `game`; false with `error` ("line N: ...") when it
// is not a valid source.
bool ParseGame(const std::string& source, Game& game, std::string& error);

// Writes the files of `game` into `outDir`.
bool WriteGameFiles(const Game& game, const std::string& outDir, std::string& error);

// Where the commands go: the rank of a command's key in the file (keys
// outside 0..399 rank last), and the range of records of every key with
// the number of records, before any `keyrange` override.
int CommandRank(const CommandDef& c);
std::vector<const CommandDef*> CommandsInFileOrder(const Game& game);
void CommandLayout(const Game& game, std::array<std::pair<int, int>, 400>& ranges, int& count);

// The verb number of a verb name (0..105), or -1 when it is none.
int VerbNumberOf(const std::string& word);

}  // namespace plyx::gamewriter

// A saved game as a value: every field that the saved-game file holds,
// taken from the world, written as the file's lines, read back from them
// with every line checked, and put into the world only once all of it has
// been read and found sound.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "database/int16.h"
#include "database/text.h"
#include "database/world.h"

namespace plyx {

struct SavedRoom {
  bool Seen = false;
  int16 ContentsCount = 0;
  std::array<int16, 12> Exits{};
  friend bool operator==(const SavedRoom&, const SavedRoom&) = default;
};

struct SavedNoun {
  bool IsOpen = false;
  bool IsOn = false;
  bool IsLocked = false;
  bool CanShoot = false;
  int16 Shots = 0;
  int16 Location = 0;
  int16 ContentsCount = 0;
  ShortText Position;
  friend bool operator==(const SavedNoun&, const SavedNoun&) = default;
};

struct SavedCreature {
  int16 Location = 0;
  int16 ContentsCount = 0;
  int16 TimesAttacked = 0;
  int16 TurnsWaited = 0;
  bool Follows = false;
  friend bool operator==(const SavedCreature&, const SavedCreature&) = default;
};

struct SavedGame {
  ShortText Identity;         // the game's name followed by ".DAT"
  std::int64_t DescriptionLines = 0;  // line records of the description file
  int16 MoveCount = 0;
  int16 SaveCount = 0;
  int16 RestoreCount = 0;
  int16 BonusScore = 0;
  int16 TreasureRoom = 0;
  int16 MaxScore = 0;
  int16 LifeNumber = 0;
  int16 CarriedCount = 0;
  int16 WornCount = 0;
  bool Verbose = false;
  int16 CurrentRoom = 0;
  std::array<bool, kFlagCount> Flags{};
  std::array<int16, kCounterCount> Counters{};
  std::array<int16, kVariableCount> Variables{};
  std::vector<SavedRoom> Rooms;          // rooms 2 .. MaxRoom
  std::vector<SavedNoun> Nouns;          // nouns 200 .. MaxNoun
  std::vector<SavedCreature> Creatures;  // creatures 300 .. MaxCreature
  friend bool operator==(const SavedGame&, const SavedGame&) = default;
};

// What the running game is: the identity line and the description file's
// size that a saved game must carry to be restored into it.
struct GameIdentity {
  std::string Identity;
  std::int64_t DescriptionLines = 0;
};
// The loaded game's identity: the base name + ".DAT" and its description file.
GameIdentity LoadedGameIdentity();

// Lines of the file for the current game's MaxRoom, MaxNoun, MaxCreature.
int SavedGameLineCount();

SavedGame CaptureSavedGame(const GameIdentity& game);
// The bytes of the file: every line ended by CR LF, nothing else.
std::string SavedGameText(const SavedGame& saved);

enum class SavedGameVerdict { Good, OtherGame, ChangedDescriptions, Damaged };
struct ReadResult {
  SavedGameVerdict verdict = SavedGameVerdict::Damaged;
  std::string otherIdentity;  // line 1 of a file from another game
  SavedGame game;             // filled only when Good
};
// Reads the bytes of a file against the current game's layout: another
// game's identity, a different description file, or damage of any kind
// (a missing or extra line, a number that is no number or out of its
// field's range, a word that is not one of its field's two) gives its
// verdict, and then `game` is not to be used.
ReadResult ReadSavedGameText(std::string_view bytes, const GameIdentity& game);

// Puts every saved field into the world; RestoreCount becomes the saved
// count plus one. Nothing else changes.
void ApplySavedGame(const SavedGame& saved);

}  // namespace plyx

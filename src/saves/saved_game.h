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

// The saved fields sit in copies of the world's own state and records;
// which fields those are is the saved-game layout (saved_layout.h), and
// the other fields of the copies mean nothing.
struct SavedGame {
  ShortText Identity;                 // the game's name followed by ".DAT"
  std::int64_t DescriptionLines = 0;  // line records of the description file
  WorldState World;
  std::vector<RoomRecord> Rooms;          // rooms 2 .. MaxRoom
  std::vector<NounRecord> Nouns;          // nouns 200 .. MaxNoun
  std::vector<CreatureRecord> Creatures;  // creatures 300 .. MaxCreature
  // Equal in every saved field.
  friend bool operator==(const SavedGame&, const SavedGame&);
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
// Reads the bytes of a file against the current game's layout; its lines
// may end with CR LF, LF or CR. Another game's identity, a different
// description file, or damage (a missing or extra line, a number line that
// is no number or beyond 16 bits, a current room that is no room, a
// containment loop among the things' locations) gives its verdict, and
// then `game` is not to be used. A word line reads as written: the true
// word is true and any other text false. A location that names nothing
// means nowhere, as it does in a game file.
ReadResult ReadSavedGameText(std::string_view bytes, const GameIdentity& game);

// Puts every saved field into the world; RestoreCount becomes the saved
// count plus one. Nothing else changes.
void ApplySavedGame(const SavedGame& saved);

}  // namespace plyx

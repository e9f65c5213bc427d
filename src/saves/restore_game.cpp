/*
 * Lists the saved games, asks for a name, finds its file and loads it into the running game. Every
 * check returns before the world is touched, so a refused file leaves play as it was. A flag for a
 * swapped disk travels back up to RestoreGame, which ends by asking for the game disk when it is
 * set.
 */
#include "saves/restore_game.h"

#include <optional>
#include <string>
#include <vector>

#include "console/game_output.h"
#include "console/line_editor.h"
#include "console/screen.h"
#include "database/world.h"
#include "platform/disk.h"
#include "saves/file_name.h"
#include "saves/game_disk.h"
#include "saves/saved_game.h"
#include "saves/yes_answer.h"

namespace plyx {
namespace {

constexpr std::size_t kListedNames = 31;
constexpr int16 kNoRoomDescribed = 3000;

void NotFound(const std::string& fileName) {
  GameWriteLine("File not found, can't restore " + fileName);
}

// Reads the file whole and checks that it is a sound saved game of this
// game; only then replaces the running game with it and describes the
// room afresh.
void RestoreFrom(const std::string& nameOnDisk, const std::string& fileName,
                 void (*describeRoom)()) {
  std::string bytes;
  switch (ReadBoundedFile(nameOnDisk, kSavedFileLimit, bytes)) {
    case ReadOutcome::Read:
      break;
    case ReadOutcome::Missing:
      NotFound(fileName);
      return;
    case ReadOutcome::TooLarge:
      GameWriteLine("That saved game is damaged - can't restore");
      return;
    case ReadOutcome::NotAFile:
    case ReadOutcome::Unreadable:
      GameWriteLine("Sorry, that saved game could not be read.");
      return;
  }
  const ReadResult read = ReadSavedGameText(bytes, LoadedGameIdentity());
  switch (read.verdict) {
    case SavedGameVerdict::OtherGame:
      GameWriteLine("Saved from game \"" + Printable(read.otherIdentity) + "\" - can't restore");
      return;
    case SavedGameVerdict::ChangedDescriptions:
      GameWriteLine("File changed since this game was saved - can't restore");
      return;
    case SavedGameVerdict::Damaged:
      GameWriteLine("That saved game is damaged - can't restore");
      return;
    case SavedGameVerdict::Good:
      break;
  }
  // The order matters: LastDescribedRoom is not among the saved fields, so applying the game
  // leaves the old value there. It is reset before describeRoom runs, which needs the restored
  // state in place.
  ApplySavedGame(read.game);
  ClearScreen();
  State().LastDescribedRoom = kNoRoomDescribed;
  describeRoom();
}

// Asks for the name and restores from that file, offering another disk
// when it is not found; true when the player was asked to swap disks.
bool AskAndRestore(void (*describeRoom)()) {
  GameWrite("Name saved under (1-8 characters, CR to abort): ");
  const std::string answer = ReadCommandLine();
  GameWriteLine(" ");
  const std::string base = SavedFileBase(answer);
  // Blanks only, or an answer such as "./x" whose base is empty, ends here without a message,
  // before the directory check.
  if (base.empty()) return false;
  if (NameLeavesDirectory(answer)) {
    GameWriteLine(kNameRefusal);
    return false;
  }
  const std::string fileName = base + std::string(kSavedGameExtension);
  // The file is opened under the name FindEntry returns, while messages show the name built from
  // the answer.
  std::optional<std::string> nameOnDisk = FindEntry(fileName);
  bool diskSwapped = false;
  if (!nameOnDisk) {
    NotFound(fileName);
    GameWrite("Does File exists on another disk (y/n)? ");
    if (!AnswerIsYes(ReadCommandLine(LineWanted::YesNo))) return false;
    GameWriteLine(" ");
    GameWriteLine("Please insert the disk with the saved game on it now.");
    GameWriteLine(" ");
    WaitForReturnToProceed();
    diskSwapped = true;
    nameOnDisk = FindEntry(fileName);
    if (!nameOnDisk) {
      NotFound(fileName);
      // Still true although nothing was restored: the player has been asked to change disks, so
      // the game disk must be requested.
      return diskSwapped;
    }
  }
  RestoreFrom(*nameOnDisk, fileName, describeRoom);
  return diskSwapped;
}

}  // namespace

bool ListSavedFiles() {
  std::vector<std::string> names = SavedGameFiles();
  if (names.empty()) {
    GameWriteLine("No saved files on this disk.  Please insert another disk and try again.");
    return false;
  }
  // With 40 files the line shows the first 31 names; the other 9 can still be restored by typing
  // their names.
  if (names.size() > kListedNames) names.resize(kListedNames);
  std::string line = "Saved files on this disk:";
  for (const std::string& name : names) line += " " + Printable(name.substr(0, name.find('.')));
  GameWriteLine(line);
  GameWriteLine(" ");
  return true;
}

void RestoreGame(void (*describeRoom)()) {
  bool diskSwapped = false;
  if (!ListSavedFiles()) {
    HitReturn();
    // When the second listing is empty too, setting the flag skips the name question and leads
    // straight to the request for the game disk.
    if (!ListSavedFiles()) diskSwapped = true;
  }
  if (!diskSwapped) diskSwapped = AskAndRestore(describeRoom);
  if (diskSwapped) AskForGameDisk(DiskRequestForm::Restore);
}

}  // namespace plyx

#include "saves/save_game.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "console/game_output.h"
#include "console/line_editor.h"
#include "database/world.h"
#include "platform/disk.h"
#include "saves/file_name.h"
#include "saves/game_disk.h"
#include "saves/saved_game.h"
#include "saves/yes_answer.h"

namespace plyx {
namespace {

// The need R of the disk-space check in tenths of K bytes: 20 K for a new
// file, 0.1 K over an existing one.
constexpr std::int64_t kNewFileTenths = 200;
constexpr std::int64_t kOverwriteTenths = 1;

// The free bytes; a disk that cannot tell counts as roomy, and a write that
// then fails says so.
std::int64_t FreeBytes() {
  const std::optional<std::uint64_t> free = TheDisk().FreeBytes();
  if (!free) return INT64_MAX / 2;
  return *free > static_cast<std::uint64_t>(INT64_MAX / 2) ? INT64_MAX / 2
                                                           : static_cast<std::int64_t>(*free);
}

// R × 1.05 against F = (free + 500) / 1000, in whole numbers:
// R × 1.05 × 1000 = tenths × 105.
std::int64_t NeedScaled(std::int64_t tenths) { return tenths * 105; }
std::int64_t FreeScaled(std::int64_t free) { return free + 500; }

// A K-byte amount rounded to a whole number and right-aligned in 5.
std::string Amount(double kilobytes) {
  std::string digits = std::to_string(std::llround(kilobytes));
  if (digits.size() < 5) digits.insert(0, 5 - digits.size(), ' ');
  return digits;
}

void WarnOfDiskSpace(std::int64_t tenths, std::int64_t free) {
  GameWriteLine(" ");
  GameWriteLine("Save files require approximately " + Amount(static_cast<double>(tenths) / 10.0) +
                " K bytes of disk space.");
  GameWriteLine("There are currently " + Amount(static_cast<double>(free + 500) / 1000.0) +
                " K bytes free on your disk.");
  GameWriteLine(" ");
  GameWriteLine("Please insert a fresh disk (already FORMATed).");
  GameWriteLine(" ");
}

// Writes the file; on failure SaveCount goes back, since no save was made.
void WriteSavedGame(const std::string& nameOnDisk) {
  WorldState& state = State();
  const int16 countBefore = state.SaveCount;
  state.SaveCount = Add16(state.SaveCount, 1);
  const GameIdentity game = LoadedGameIdentity();
  const std::string text = SavedGameText(CaptureSavedGame(game));
  std::string reason;
  // A world that its own restore would refuse (a place that names nothing)
  // is not written as if it were a good saved game.
  if (ReadSavedGameText(text, game).verdict != SavedGameVerdict::Good) {
    reason = "The game's state is out of range.";
  } else if (ReplaceFile(nameOnDisk, text, reason)) {
    return;
  }
  state.SaveCount = countBefore;
  GameWriteLine("Sorry, the game could not be saved. " + reason);
}

}  // namespace

void SaveGame() {
  GameWrite("Name to save under (1-8 characters, CR to abort): ");
  const std::string answer = ReadCommandLine();
  const std::string base = SavedFileBase(answer);
  if (base.empty()) return;
  if (NameLeavesDirectory(answer)) {
    GameWriteLine(kNameRefusal);
    return;
  }
  if (!IsDosName(base)) {
    GameWriteLine(kDosNameRefusal);
    return;
  }
  if (std::string reason; !PrepareSavesFolder(reason)) {
    GameWriteLine("Sorry, the game could not be saved. " + reason);
    return;
  }
  std::string nameOnDisk = base + std::string(kSavedGameExtension);

  std::int64_t need = kNewFileTenths;
  std::int64_t free = FreeBytes();
  if (const std::optional<std::string> existing = FindEntry(nameOnDisk)) {
    GameWrite("File exists. Overwrite (y/n)?");
    if (!AnswerIsYes(ReadCommandLine(LineWanted::YesNo))) return;
    need = kOverwriteTenths;
    nameOnDisk = *existing;
  }

  bool diskSwapped = false;
  if (NeedScaled(need) > FreeScaled(free)) {
    do {
      WarnOfDiskSpace(need, free);
      diskSwapped = true;
      WaitForReturnToProceed();
      free = FreeBytes();
    } while (!(NeedScaled(need) < FreeScaled(free)));
  }

  WriteSavedGame(nameOnDisk);
  if (diskSwapped) AskForGameDisk(DiskRequestForm::Save);
}

}  // namespace plyx

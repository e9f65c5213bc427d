// The saved-game reader against a fixed small game (the session game, with
// rooms, nouns and creatures): the input is a saved-game file. What the
// reader accepts is put into the world, must read back as itself, and the
// world's questions, the room's description and the inventory then run
// over it.
#include <cstdlib>
#include <string>
#include <vector>

#include "console/game_output.h"
#include "database/session_state.h"
#include "database/loader.h"
#include "database/queries.h"
#include "database/world.h"
#include "gamewriter/gamewriter.h"
#include "platform/console.h"
#include "platform/scripted/scripted_console.h"
#include "saves/saved_game.h"
#include "support.h"
#include "verbs/inventory.h"
#include "verbs/room_view.h"

namespace {

void LoadFixedGame() {
  static const bool written = [] {
    plyx::fuzz::EnterScratchDirectory("savegame");
    std::string error;
    return plyx::gamewriter::WriteGameFromFile(std::string(PLYX_SOURCE_DIR) + "/fuzz/session.game",
                                               ".", error);
  }();
  std::string error;
  plyx::Session().BaseName = "FUZZ";
  if (!written || !plyx::LoadGame("FUZZ", error)) std::abort();
}


// The saved fields of worlds the game can be in: as loaded, and after a
// few changes of every kind a turn makes.
std::vector<plyx::SavedGame> SavedWorlds() {
  std::vector<plyx::SavedGame> worlds;
  LoadFixedGame();
  const plyx::GameIdentity game = plyx::LoadedGameIdentity();
  worlds.push_back(plyx::CaptureSavedGame(game));

  plyx::WorldState& s = plyx::State();
  s.MoveCount = 41;
  s.Verbose = true;
  s.Flags[3] = true;
  s.Counters[0] = -7;
  s.Variables[25] = -32768;
  plyx::MoveThing(200, plyx::kCarried);
  if (s.MaxNoun >= 202) plyx::MoveThing(202, 201);
  if (s.MaxCreature >= 300 && s.MaxRoom >= 3) plyx::MoveThing(300, 3);
  if (s.MaxRoom >= 3) s.CurrentRoom = 3;
  worlds.push_back(plyx::CaptureSavedGame(game));
  return worlds;
}

}  // namespace

std::vector<std::string> PlyxFuzzSeeds() {
  std::vector<std::string> seeds;
  for (const plyx::SavedGame& saved : SavedWorlds()) {
    const std::string text = plyx::SavedGameText(saved);
    seeds.push_back(text);
    // The same file with bare line ends, and cut short.
    std::string bare;
    for (char c : text)
      if (c != '\r') bare += c;
    seeds.push_back(bare);
    seeds.push_back(text.substr(0, text.size() / 2));
  }
  return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LoadFixedGame();
  const plyx::GameIdentity game = plyx::LoadedGameIdentity();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const plyx::ReadResult read = plyx::ReadSavedGameText(bytes, game);
  if (read.verdict != plyx::SavedGameVerdict::Good) return 0;

  plyx::ApplySavedGame(read.game);
  // What was accepted is what the world now holds, field for field.
  plyx::SavedGame again = plyx::CaptureSavedGame(game);
  again.World.RestoreCount = read.game.World.RestoreCount;
  if (!(again == read.game)) std::abort();
  // And it is a file the reader accepts as it is.
  if (plyx::ReadSavedGameText(plyx::SavedGameText(again), game).verdict !=
      plyx::SavedGameVerdict::Good)
    std::abort();

  plyx::ScriptedConsole console;
  plyx::SetConsole(&console);
  plyx::OpenGameOutput();
  plyx::fuzz::AskTheWorld();
  try {
    plyx::DescribeRoom();
    plyx::DoInventory();
  } catch (const plyx::EndOfInput&) {
  }
  plyx::SetConsole(nullptr);
  return 0;
}

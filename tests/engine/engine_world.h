// The command engine's tests: the engine test game with meta-commands of
// the test's own, loaded through the real loader; a scripted console; and
// typed lines run through the main loop's turns.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "console/game_output.h"
#include "database/loader.h"
#include "database/random.h"
#include "database/verb_table.h"
#include "database/world.h"
#include "parser/sentence.h"
#include "platform/scripted/scripted_console.h"
#include "session/turn_state.h"
#include "support/fresh_state.h"
#include "support/scratch_dir.h"
#include "support/typed_line.h"

namespace plyx::test_support {

// The numbers of tests/engine/engine.game.
enum : int16 {
  kHall = 2, kYard = 3,
  kLamp = 200, kBag = 201, kCoin = 202,
  kElf = 300, kOgre = 301,
};

class EngineWorld : public FreshProgram {
 protected:

  // Writes the test game with `commands` (meta-command source lines)
  // added, loads it and opens the output; false with `error` on failure.
  bool Load(const std::string& commands, std::string& error) {
    std::ifstream in(std::filesystem::path(PLYX_TEST_SOURCE_DIR) / "engine/engine.game");
    std::stringstream source;
    source << in.rdbuf() << "\n" << commands << "\n";
    directory_.Clear();
    if (!WriteGameHere(source.str(), error)) return false;
    ResetEverything();
    SeedRandom(1);
    SetConsole(&console_);
    OpenGameOutput();
    if (!LoadGame("ENGINE", error)) return false;
    State().CurrentRoom = kHall;
    State().LastDescribedRoom = kHall;
    return true;
  }

  // Runs a typed line through the turns and gives what was written.
  std::string Type(const std::string& typed) {
    Turn().MoreCommands = false;
    return TypeLine(console_, typed);
  }

  // Keys for the questions a turn asks.
  void AddKeys(const std::string& keys) { console_.AddKeys(keys); }

  // The flags 1..9 that are set, as digits ("13" for flags 1 and 3).
  static std::string SetFlags() {
    std::string set;
    for (int f = 1; f <= 9; ++f)
      if (State().Flags[static_cast<std::size_t>(f)]) set += static_cast<char>('0' + f);
    return set;
  }

  ScratchDirectory directory_;
};

}  // namespace plyx::test_support

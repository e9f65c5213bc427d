// The saved games' tests: the fixture game loaded with its name, a
// scripted console for the dialogues and a scripted disk for the free
// space and the failing writes.
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "console/game_output.h"
#include "database/session_state.h"
#include "database/world.h"
#include "platform/console.h"
#include "platform/scripted/scripted_console.h"
#include "platform/scripted/scripted_disk.h"
#include "saves/restore_game.h"
#include "saves/save_game.h"
#include "saves/saved_game.h"
#include "support/fixture_game.h"
#include "support/fresh_state.h"
#include "support/scratch_dir.h"

namespace plyx::test_support {

enum : int16 { kHall = 2, kAttic = 3, kCellar = 4, kLamp = 200, kBox, kCoin, kCat = 300 };

// Plenty of room: no disk-space warning.
constexpr std::uint64_t kRoomyDisk = 1'000'000'000;

class SavesWorld : public FreshProgram {
 protected:
  void SetUp() override {
    FreshProgram::SetUp();
    std::string error;
    ASSERT_TRUE(game_.Load(Source(), "KEEP", error)) << error;
    Session().BaseName = "KEEP";
    scripted_.disk.AnswerFreeBytes({kRoomyDisk});
  }
  // The game's source, beside the tests.
  virtual const char* Source() const { return "saves/fixture.game"; }

  // Runs `verb` (SaveGame or RestoreGame) with the typed keys; gives what it wrote.
  std::string Run(void (*verb)(), const std::string& keys) {
    console_ = ScriptedConsole(keys);
    OpenGameOutput();
    verb();
    return console_.Text();
  }
  std::string Save(const std::string& keys) { return Run(&SaveGame, keys); }
  std::string Restore(const std::string& keys) { return Run(&RestoreByVerb, keys); }

  static void RestoreByVerb() { RestoreGame(&CountDescription); }
  static void CountDescription() { ++descriptions; }

  // The saved fields of the world as they are now.
  static SavedGame Fields() { return CaptureSavedGame(LoadedGameIdentity()); }
  static std::string FileBytes(const std::string& name) { return ReadFileBytes(name); }
  static void WriteFile(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }

  inline static int descriptions = 0;
  FixtureGame game_;
  UseScriptedDisk scripted_;
};

}  // namespace plyx::test_support

// The handlers' tests: the fixture game loaded, a scripted console taking
// everything written, things placed by each test, and typed lines run
// through the main loop's turns to the handlers of taking, wearing,
// containers and locks.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "database/int16.h"
#include "database/world.h"
#include "parser/analyse.h"
#include "parser/sentence.h"
#include "platform/scripted/scripted_console.h"
#include "support/fixture_game.h"
#include "support/fresh_state.h"
#include "support/memory_world.h"
#include "support/typed_line.h"
#include "support/world_invariant.h"
#include "console/game_output.h"

namespace plyx::test_support {

// The fixture's numbers (tests/verbs/fixture.game).
enum : int16 {
  kHall = 2, kYard = 3,
  kLamp = 200, kStatue, kCloak, kArmour, kAnvil, kBoulder, kCrate, kBox, kCoin, kBag,
  kChest, kIronKey, kBrassKey, kTable, kStone, kHat, kCrown, kCandlesticks, kShutters,
  kPebble, kBrick, kPurse, kSack, kSlab, kDrum, kSatchel, kMail, kCostume, kCollar,
  kWitch = 300, kDog, kTroll, kNun,
};

using Counts = std::vector<std::pair<int16, int>>;  // place, ContentsCount

struct Flags {
  int16 noun;
  bool open;
  bool locked;
};

// One row of a table: the world before, the typed line, and the exact
// output and the world after.
struct VerbCase {
  std::string name;
  Placements placed;
  std::string typed;
  std::string output;
  Placements after;  // where things are afterwards
  int carried = 0;   // CarriedCount afterwards
  int worn = 0;      // WornCount afterwards
  Counts counts;     // the ContentsCount of every other place touched
  std::vector<Flags> flagsBefore = {};
  std::vector<Flags> flagsAfter = {};
  int16 room = 2;
};

inline void PrintTo(const VerbCase& c, std::ostream* os) { *os << c.typed; }

inline std::string CaseName(const ::testing::TestParamInfo<VerbCase>& info) {
  return info.param.name;
}

class VerbsWorld : public FreshProgram {
 protected:
  void SetUp() override {
    FreshProgram::SetUp();
    std::string error;
    ASSERT_TRUE(game_.Load("verbs/fixture.game", "VERBS", error)) << error;
  }

  // Runs a typed line through the main loop's commands. The player stays
  // where the last room description was, so no description follows.
  std::string Type(const std::string& typed) {
    State().LastDescribedRoom = State().CurrentRoom;
    return TypeLine(console_, typed);
  }

  // Sets the world up as the case says, types its line and checks the
  // output, the places, the counts and the flags afterwards.
  void Check(const VerbCase& c) {
    SCOPED_TRACE(c.typed);
    State().CurrentRoom = c.room;
    Place(c.placed);
    for (const Flags& f : c.flagsBefore) {
      NounAt(f.noun)->IsOpen = f.open;
      NounAt(f.noun)->IsLocked = f.locked;
    }
    ASSERT_TRUE(test_support::CountsAreConsistent());
    EXPECT_EQ(Type(c.typed), c.output);
    for (const auto& [thing, where] : c.after) {
      EXPECT_EQ(LocationOf(thing), where) << "the place of " << thing;
    }
    EXPECT_EQ(State().CarriedCount, c.carried);
    EXPECT_EQ(State().WornCount, c.worn);
    for (const auto& [place, count] : c.counts) {
      const int16 have = RoomAt(place) ? RoomAt(place)->ContentsCount : NounAt(place)->ContentsCount;
      EXPECT_EQ(have, count) << "the count of " << place;
    }
    for (const Flags& f : c.flagsAfter) {
      EXPECT_EQ(NounAt(f.noun)->IsOpen, f.open) << "IsOpen of " << f.noun;
      EXPECT_EQ(NounAt(f.noun)->IsLocked, f.locked) << "IsLocked of " << f.noun;
    }
    EXPECT_TRUE(test_support::CountsAreConsistent());
  }

  FixtureGame game_;

};

}  // namespace plyx::test_support

// The world of the consumables, devices, manipulation, creature and combat
// tests: tests/verbs/play.game loaded, a scripted console taking
// everything written, things and creatures placed by each row, and typed
// lines run through the main loop's turns, creatures' turns included.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "console/game_output.h"
#include "database/int16.h"
#include "database/queries.h"
#include "database/world.h"
#include "parser/analyse.h"
#include "parser/sentence.h"
#include "platform/scripted/scripted_console.h"
#include "support/fixture_game.h"
#include "support/fresh_state.h"
#include "support/memory_world.h"
#include "support/typed_line.h"
#include "support/world_invariant.h"

namespace plyx::test_support::play {

// The fixture's numbers (tests/verbs/play.game).
enum : int16 {
  kHall = 2, kVault, kCave, kWood, kTreetop, kYard, kAnnex,
  kApple = 200, kBerry, kSpring, kWine, kWater, kRock, kScroll, kLamp, kTorch, kWheel, kCrank,
  kLever, kButton, kBell, kChains, kBall, kFlute, kGun, kPistol, kRifle, kBox, kCrate, kTree,
  kDagger, kHandle, kSword, kGnomeStatue, kGreenApple,
  kTroll = 300, kOgre, kWitch, kNun, kDog, kMonk, kGnome,
};

constexpr int16 C = kCarried;
constexpr int16 W = kWorn;
constexpr int16 H = kHall;
constexpr int16 Gone = kNowhere;

using Counts = std::vector<std::pair<int16, int>>;  // place, ContentsCount

// The troll's killing strike, which several tables end with.
inline const std::string kTrollStrikes =
    "\nThe troll takes several long, deep breaths,\n"
    "then pauses, staring at me.\n"
    "My throat is grasped in a vice-like grip that\n"
    "begins to squeeze and squeeze and squeeze!!\n"
    "I fight for breath, but the struggle is in vain.\n";

// A creature's combat counts.
struct Temper {
  int16 creature;
  int16 timesAttacked;
  int16 turnsWaited;
};

// One row of a table: the world before, the typed line, and the exact
// output and the world after.
struct PlayCase {
  std::string name;
  Placements placed;
  std::string typed;
  std::string output;
  Placements after = {};           // where things and creatures are afterwards
  int carried = 0;                 // CarriedCount afterwards
  int worn = 0;                    // WornCount afterwards
  Counts counts = {};              // the ContentsCount of other places
  bool dead = false;               // PlayerDead afterwards
  int16 roomAfter = kHall;         // CurrentRoom afterwards
  std::vector<int16> on = {};      // nouns switched on before
  std::vector<std::pair<int16, bool>> onAfter = {};
  std::vector<std::pair<int16, int16>> shotsAfter = {};
  std::vector<Temper> temperBefore = {};
  std::vector<Temper> temperAfter = {};
  int16 room = kHall;
};

inline void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.typed; }

inline std::string PlayCaseName(const ::testing::TestParamInfo<PlayCase>& info) {
  return info.param.name;
}

class PlayWorld : public FreshProgram {
 protected:
  void SetUp() override {
    FreshProgram::SetUp();
    std::string error;
    ASSERT_TRUE(game_.Load("verbs/play.game", "PLAY", error)) << error;
  }

  // Runs a typed line through the main loop's commands, as a typed line
  // after a room description: the player stays where he was described,
  // so only a move, LOOK or the dark describe a room.
  std::string Type(const std::string& typed) {
    State().LastDescribedRoom = State().CurrentRoom;
    return TypeLine(console_, typed);
  }

  void Check(const PlayCase& c) {
    SCOPED_TRACE(c.typed);
    State().CurrentRoom = c.room;
    RoomAt(c.room)->Seen = true;
    Place(c.placed);
    for (int16 n : c.on) NounAt(n)->IsOn = true;
    for (const Temper& t : c.temperBefore) {
      CreatureAt(t.creature)->TimesAttacked = t.timesAttacked;
      CreatureAt(t.creature)->TurnsWaited = t.turnsWaited;
    }
    ASSERT_TRUE(CountsAreConsistent());
    EXPECT_EQ(Type(c.typed), c.output);
    for (const auto& [thing, where] : c.after)
      EXPECT_EQ(LocationOf(thing), where) << "the place of " << thing;
    EXPECT_EQ(State().CarriedCount, c.carried);
    EXPECT_EQ(State().WornCount, c.worn);
    for (const auto& [place, count] : c.counts) EXPECT_EQ(CountAt(place), count) << "the count of " << place;
    EXPECT_EQ(State().PlayerDead, c.dead);
    EXPECT_EQ(State().CurrentRoom, c.roomAfter);
    for (const auto& [noun, on] : c.onAfter) EXPECT_EQ(NounAt(noun)->IsOn, on) << "IsOn of " << noun;
    for (const auto& [noun, shots] : c.shotsAfter)
      EXPECT_EQ(NounAt(noun)->Shots, shots) << "Shots of " << noun;
    for (const Temper& t : c.temperAfter) {
      EXPECT_EQ(CreatureAt(t.creature)->TimesAttacked, t.timesAttacked)
          << "TimesAttacked of " << t.creature;
      EXPECT_EQ(CreatureAt(t.creature)->TurnsWaited, t.turnsWaited)
          << "TurnsWaited of " << t.creature;
    }
    EXPECT_TRUE(CountsAreConsistent());
  }

  FixtureGame game_;
};

}  // namespace plyx::test_support::play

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
#include "verb_row.h"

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

// The troll's killing strike, which several tables end with.
inline const std::string kTrollStrikes =
    "\nThe troll takes several long, deep breaths,\n"
    "then pauses, staring at me.\n"
    "My throat is grasped in a vice-like grip that\n"
    "begins to squeeze and squeeze and squeeze!!\n"
    "I fight for breath, but the struggle is in vain.\n";

class PlayWorld : public VerbTableWorld {
 protected:
  void SetUp() override {
    VerbTableWorld::SetUp();
    std::string error;
    ASSERT_TRUE(game_.Load("verbs/play.game", "PLAY", error)) << error;
  }

  FixtureGame game_;
};

}  // namespace plyx::test_support::play

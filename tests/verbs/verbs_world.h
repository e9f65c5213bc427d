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
#include "verb_row.h"

namespace plyx::test_support {

// The fixture's numbers (tests/verbs/fixture.game).
enum : int16 {
  kHall = 2, kYard = 3,
  kLamp = 200, kStatue, kCloak, kArmour, kAnvil, kBoulder, kCrate, kBox, kCoin, kBag,
  kChest, kIronKey, kBrassKey, kTable, kStone, kHat, kCrown, kCandlesticks, kShutters,
  kPebble, kBrick, kPurse, kSack, kSlab, kDrum, kSatchel, kMail, kCostume, kCollar,
  kWitch = 300, kDog, kTroll, kNun,
};

class VerbsWorld : public VerbTableWorld {
 protected:
  void SetUp() override {
    VerbTableWorld::SetUp();
    std::string error;
    ASSERT_TRUE(game_.Load("verbs/fixture.game", "VERBS", error)) << error;
  }

  FixtureGame game_;
};

}  // namespace plyx::test_support

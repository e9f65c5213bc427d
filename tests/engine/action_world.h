// The action tests' world: the fixture game loaded, a scripted console
// taking everything written, and the tokens performed straight through
// PerformAction, as the token loop hands them on.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "console/game_output.h"
#include "database/world.h"
#include "engine/actions.h"
#include "parser/sentence.h"
#include "platform/scripted/scripted_console.h"
#include "support/fixture_game.h"
#include "support/fresh_state.h"
#include "support/memory_world.h"
#include "support/typed_line.h"
#include "support/world_invariant.h"

namespace plyx::test_support {

// The fixture's numbers (tests/engine/actions.game).
enum : int16 {
  kHall = 2, kCellar = 5, kAttic = 6, kGarden = 7, kStudy = 10, kTower = 20,
  kLamp = 200, kBox, kCoin, kHat, kGem, kRock,
  kDog = 300, kCat,
};

class ActionWorld : public FreshProgram {
 protected:
  void SetUp() override {
    FreshProgram::SetUp();
    std::string error;
    ASSERT_TRUE(game_.Load("engine/actions.game", "ACTIONS", error)) << error;
  }

  // Performs one action as the token loop would, with the trace as given,
  // and gives what it wrote.
  std::string Perform(int token, int16 p1 = 0, int16 p2 = 0, bool trace = false,
                      ActionFlow* flow = nullptr) {
    const std::size_t before = console_.Text().size();
    const ActionFlow result = PerformAction(TokenCall{token, p1, p2, 1, trace});
    if (flow != nullptr) *flow = result;
    return console_.Text().substr(before);
  }

  FixtureGame game_;
};

}  // namespace plyx::test_support

// The study of tests/descriptions/fixture.game loaded, with a scripted
// console capturing everything written; shared by the description printer
// and the listing tests.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "database/world.h"
#include "platform/scripted/scripted_console.h"
#include "support/fixture_game.h"
#include "support/fresh_state.h"

namespace plyx::test_support {

constexpr int kStudy = 2;
constexpr int kLamp = 200, kChest = 201, kCasket = 203, kCrate = 205, kTable = 207, kCat = 300;

// What the screen shows for one "Hit RETURN" pause answered with Return.
inline const std::string kPause =
    "\n                    -- Hit <RETURN> to continue --\n\n";

class StudyWorld : public FreshProgram {
 protected:
  void SetUp() override {
    FreshProgram::SetUp();
    std::string error;
    ASSERT_TRUE(game_.Load("descriptions/fixture.game", "DESCR", error)) << error;
  }
  std::string Output() const { return console_.Text(); }

  FixtureGame game_;
};

}  // namespace plyx::test_support

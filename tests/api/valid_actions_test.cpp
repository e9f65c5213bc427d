#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/demo_game.h"
#include "api/game.h"

namespace plyx::api::test {
namespace {

// The lines that change the demo's world, worked out from its source: the
// ways out of the room, what can be taken, worn, lit, closed or put, the
// game's own commands whose conditions hold; one line of each group that
// leads to the same world, the others of the group beside it.
struct Expected {
  std::string line;
  std::vector<std::string> sameAs;
  friend bool operator==(const Expected&, const Expected&) = default;
};

class ValidActionsTest : public DemoGame {
 protected:
  std::vector<Expected> Found() {
    Result<std::vector<ValidAction>> actions = game->ValidActions();
    EXPECT_TRUE(actions.value) << actions.error;
    std::vector<Expected> found;
    if (actions.value)
      for (const ValidAction& action : *actions.value) found.push_back({action.line, action.sameAs});
    return found;
  }
};

void PrintTo(const Expected& e, std::ostream* out) {
  *out << e.line;
  for (const std::string& other : e.sameAs) *out << " = " << other;
}

const std::vector<std::string> kDropTheLamp = {"drop lamp", "remove lamp"};

TEST_F(ValidActionsTest, AtTheStartTheWaysOutAndTheLamp) {
  ToFirstCommand();
  EXPECT_EQ(Found(), (std::vector<Expected>{{"north", {}}, {"west", {}}, {"get lamp", {}}, {"light lamp", {}}}));
}

TEST_F(ValidActionsTest, WithTheLampCarriedItCanBeDroppedThreeWays) {
  ToFirstCommand();
  Play("get lamp");
  EXPECT_EQ(Found(),
            (std::vector<Expected>{{"north", {}}, {"west", {}}, {"throw lamp", kDropTheLamp}, {"light lamp", {}}}));
}

TEST_F(ValidActionsTest, InTheHollowWithTheLitLamp) {
  ToFirstCommand();
  Play("get lamp");
  Play("light lamp");
  Play("n");
  // Croaking at the toad scores five points, whatever word follows it.
  const std::vector<Expected> expected = {
      {"south", {}},
      {"down", {}},
      {"croak", {"croak lamp", "croak cloak", "croak key", "croak boots", "croak basket", "croak toad"}},
      {"throw lamp", kDropTheLamp},
      {"close basket", {}},
      {"get cloak", {}},
      {"get key", {}},
      {"get boots", {}},
      {"get basket", {}},
      {"turn lamp", {"extinguish lamp"}},
      {"wear cloak", {}},
      {"wear boots", {}},
      {"put lamp in basket", {}},
  };
  EXPECT_EQ(Found(), expected);
}

TEST_F(ValidActionsTest, InTheCellarTheChestsHintAndTheLever) {
  ToFirstCommand();
  Play("get lamp");
  Play("light lamp");
  Play("n");
  Play("d");
  EXPECT_EQ(Found(), (std::vector<Expected>{{"up", {}},
                                            {"throw lamp", kDropTheLamp},
                                            {"turn lamp", {"extinguish lamp"}},
                                            {"push chest", {}},
                                            {"pull lever", {}}}));
}

TEST_F(ValidActionsTest, LeaveTheGameByteForByteAsItWas) {
  ToFirstCommand();
  Play("get lamp");
  Result<int> before = game->TakeSnapshot();
  ASSERT_TRUE(before.value);
  Found();
  EXPECT_TRUE(game->SameAsSnapshot(*before.value));
  // UNDO still takes back the line before them.
  Answer undone = Play("undo");
  EXPECT_TRUE(undone.status.carried.empty());
}

TEST_F(ValidActionsTest, AreRefusedAwayFromACommand) {
  Result<std::vector<ValidAction>> atPause = game->ValidActions();
  EXPECT_FALSE(atPause.value);
  EXPECT_EQ(atPause.error, "valid actions are found where the game waits for a command, not for return");
}

}  // namespace
}  // namespace plyx::api::test

namespace plyx::api::test {
namespace {

// Two pebbles alike in everything but their names: what a verb does to the
// first it does to the second, so both are taken, and a verb that does
// nothing to the first is not tried on the second.
TEST(ValidActionsTwins, ThingsAlikeAreEachListedWhereTheVerbDoesSomething) {
  test_support::ScratchDirectory directory;
  std::string error;
  ASSERT_TRUE(test_support::WriteGameHere("game TWINS\nstart hall\nroom hall\n  name The Hall\n  description\n  | A hall.\n"
                                          "noun pebblea\n  name PEBBLEA\n  location hall\n  weight 1\n  size 1\n  movable\n"
                                          "noun pebbleb\n  name PEBBLEB\n  location hall\n  weight 1\n  size 1\n  movable\n",
                                          error))
      << error;
  Result<std::unique_ptr<Game>> opened = Game::Open("TWINS", 1);
  ASSERT_TRUE(opened.value) << opened.error;
  Result<std::vector<ValidAction>> actions = (*opened.value)->ValidActions();
  ASSERT_TRUE(actions.value) << actions.error;
  std::vector<std::string> lines;
  for (const ValidAction& action : *actions.value) lines.push_back(action.line);
  EXPECT_EQ(lines, (std::vector<std::string>{"get pebblea", "get pebbleb"}));
}

}  // namespace
}  // namespace plyx::api::test

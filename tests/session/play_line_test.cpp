// One typed line through the main loop: the status line before the read,
// the whole-line commands that pass no turn, and the end test.
#include "session/run_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "console/console_state.h"
#include "console/game_output.h"
#include "console/line_editor.h"
#include "console/screen.h"
#include "database/verb_table.h"
#include "database/world.h"
#include "platform/console.h"
#include "parser/sentence.h"
#include "session/line_commands.h"
#include "session/turn_state.h"
#include "support/memory_world.h"
#include "support/scripted.h"

namespace plyx {
namespace {

using test_support::Room;

class PlayLineTest : public ::testing::Test {
 protected:
  void Start(const std::string& keys) {
    console_ = std::make_unique<test_support::UseScriptedConsole>(keys);
    test_support::StartMemoryWorld(2, 199, 0);
    InitVerbTable();
    ResetSentence();
    ResetTurn();
    OpenGameOutput();
    Colours() = kDefaultColours;
    State().LastDescribedRoom = 2;
    Room(2).Seen = true;
  }
  const std::vector<std::string>& Events() const { return console_->console.Events(); }
  int CountOf(const std::string& event) const {
    return static_cast<int>(std::count(Events().begin(), Events().end(), event));
  }
  // The event right after the first `event`, or "" when none follows.
  std::string After(const std::string& event) const {
    auto at = std::find(Events().begin(), Events().end(), event);
    return at == Events().end() || at + 1 == Events().end() ? "" : *(at + 1);
  }

  std::unique_ptr<test_support::UseScriptedConsole> console_;
};

TEST_F(PlayLineTest, TwoTurnsOfOneLineDrawTheStatusLineOnce) {
  Start("wait and wait\r");
  State().BonusScore = 7;
  State().MoveCount = 4;
  PlayLine();
  EXPECT_EQ(CountOf("goto:58,1"), 1);
  EXPECT_EQ(After("goto:58,1"), "write:7");
  EXPECT_EQ(After("goto:72,1"), "write:4");
  EXPECT_EQ(State().MoveCount, 6);
  EXPECT_FALSE(GameIsOver());
}

TEST_F(PlayLineTest, ColoursRedrawTheScreenAndPassNoTurn) {
  Start("colors white blue\r");
  State().BonusScore = 3;
  PlayLine();
  // Once before the read, once anew after the screen is cleared, with the
  // same score.
  EXPECT_EQ(CountOf("goto:58,1"), 2);
  EXPECT_EQ(CountOf("write:3"), 2);
  EXPECT_EQ(CountOf("clear"), 2);
  EXPECT_EQ(State().MoveCount, 0);
  EXPECT_EQ(Sentence().ParsedVerb.str(), "LOOK");
  // LOOK describes the room in full: its text stands in as the printer's
  // line for a room without one.
  const std::string text = console_->console.Text();
  EXPECT_NE(text.find("Sorry, I can't describe that.\n"), std::string::npos) << text;
}

TEST_F(PlayLineTest, TheOrderFormGivesTenPointsEachTimeAndPassesNoTurn) {
  Start("print order form\rprint order form\r");
  PlayLine();
  PlayLine();
  EXPECT_EQ(State().BonusScore, 20);
  EXPECT_EQ(State().MoveCount, 0);
}

struct EndCase {
  const char* name;
  const char* verb;
  bool stopLine;
  bool dead;
  bool won;
  bool ended;
  bool over;
};

const EndCase kEndCases[] = {
    {"play goes on", "WAIT", false, false, false, false, false},
    {"a confirmed QUIT", "QUIT", false, false, false, false, true},
    {"Q", "Q", false, false, false, false, true},
    {"a QUIT taken back", "qwerty", false, false, false, false, false},
    {"a QUIT not understood", "QUIT", true, false, false, false, false},
    {"death", "WAIT", false, true, false, false, true},
    {"a win", "WAIT", false, false, true, false, true},
    {"an ending room", "WAIT", false, false, false, true, true},
};

TEST_F(PlayLineTest, TheEndTest) {
  for (const EndCase& c : kEndCases) {
    Start("");
    Sentence().ParsedVerb = c.verb;
    Sentence().StopLine = c.stopLine;
    State().PlayerDead = c.dead;
    State().GameWon = c.won;
    State().GameEnded = c.ended;
    EXPECT_EQ(GameIsOver(), c.over) << c.name;
  }
}

// The function keys work while the line is read and no longer after it,
// whether the read gave a line or ended with the input.
TEST_F(PlayLineTest, FunctionKeysAreOffAfterTheReadOfALine) {
  Start("wait\r");
  PlayLine();
  EXPECT_FALSE(TheConsoleState().functionKeysOn);
}

TEST_F(PlayLineTest, FunctionKeysAreOffAfterTheEndOfInput) {
  Start("");
  EXPECT_THROW(PlayLine(), EndOfInput);
  EXPECT_FALSE(TheConsoleState().functionKeysOn);
}

}  // namespace
}  // namespace plyx

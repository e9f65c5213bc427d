// The turns of a typed line: where the line is cut, what AGAIN keeps, which
// commands count as moves, the first turn, and the end conditions taken
// from the room.
#include "session/line_commands.h"

#include <gtest/gtest.h>

#include <string>

#include "console/game_output.h"
#include "database/verb_table.h"
#include "database/world.h"
#include "parser/find_object.h"
#include "parser/normalise.h"
#include "parser/sentence.h"
#include "session/turn_state.h"
#include "support/memory_world.h"
#include "support/scripted.h"

namespace plyx {
namespace {

using test_support::Room;

// Rooms 2 and 3 (the player in 2, a way north from 2 to 3), no things.
class TurnTest : public ::testing::Test {
 protected:
  explicit TurnTest(std::string keys = {}) : console_(std::move(keys)) {}
  void SetUp() override {
    test_support::StartMemoryWorld(3, 199, 0);
    InitVerbTable();
    ResetSentence();
    ResetTurn();
    OpenGameOutput();
    Room(2).Exits[0] = 3;
    State().LastDescribedRoom = 2;
  }

  // The main loop's part of a typed line after the read.
  static void Play(const std::string& typed) {
    std::string line = typed;
    NormaliseLine(line);
    FindAddressee(line);
    SentenceState& sentence = Sentence();
    sentence.PreviousVerb = " ";
    sentence.RestOfLine = line;
    sentence.SeveralCommands = false;
    Turn().MoreCommands = false;
    RunSimpleCommands();
  }

  std::string Output() const { return console_.console.Text(); }

  test_support::UseScriptedConsole console_;
};

struct CutCase {
  const char* typed;
  int moves;           // MoveCount afterwards
  int16 room;          // where the player is afterwards
  const char* lastLine;  // what AGAIN repeats next
};

const CutCase kCutCases[] = {
    {"WAIT", 1, 2, "WAIT"},
    {"WAIT AND WAIT", 2, 2, "WAIT"},
    // After THEN the rest keeps the separator's last blank.
    {"WAIT THEN WAIT", 2, 2, " WAIT"},
    {"WAIT THEN NORTH AND WAIT", 3, 3, "WAIT"},
    {"WAIT AND NORTH THEN WAIT", 3, 3, " WAIT"},
    // A command not understood is no move, and the rest of the line is
    // dropped.
    {"XYZZY AND WAIT", 0, 2, "XYZZY AND WAIT"},
    {"WAIT AND XYZZY AND NORTH", 1, 2, "XYZZY AND NORTH"},
    // A later repeat word repeats the command before it, once.
    {"NORTH AND AGAIN", 2, 3, "NORTH"},
    {"WAIT AND G", 2, 2, "WAIT"},
};

TEST_F(TurnTest, LinesAreCutIntoTurns) {
  for (const CutCase& c : kCutCases) {
    SetUp();
    Play(c.typed);
    EXPECT_EQ(State().MoveCount, c.moves) << c.typed;
    EXPECT_EQ(State().CurrentRoom, c.room) << c.typed;
    EXPECT_EQ(Turn().LastLine.str(), c.lastLine) << c.typed;
  }
}

TEST_F(TurnTest, AgainRepeatsWhatWasCarriedOutLast) {
  Play("WAIT AND NORTH");
  ASSERT_EQ(State().CurrentRoom, 3);
  Room(3).Exits[1] = 2;  // south, back to room 2
  Play("SOUTH");
  Play("AGAIN");
  // SOUTH once more from room 2, where there is no way south.
  EXPECT_EQ(State().CurrentRoom, 2);
  EXPECT_EQ(State().MoveCount, 4);
  EXPECT_EQ(Turn().LastLine.str(), "SOUTH");
}

TEST_F(TurnTest, TheFirstAcceptedCommandIsTheFirstTurn) {
  Play("XYZZY");
  EXPECT_TRUE(Turn().FreshStart);
  Play("WAIT");
  EXPECT_TRUE(State().FirstTurn);
  EXPECT_FALSE(Turn().FreshStart);
  Play("WAIT");
  EXPECT_FALSE(State().FirstTurn);
}

TEST_F(TurnTest, EndConditionsComeFromTheRoomAfterTheTurn) {
  Room(3).WinsGame = true;
  Room(3).KillsPlayer = true;
  Play("NORTH AND WAIT");
  EXPECT_TRUE(State().GameWon);
  EXPECT_TRUE(State().PlayerDead);
  EXPECT_FALSE(State().GameEnded);
  EXPECT_EQ(State().MoveCount, 1) << "a death ends the line";
}

TEST_F(TurnTest, ADeathDuringTheTurnStaysWhateverTheRoom) {
  State().PlayerDead = true;  // as a creature or an action leaves it
  State().GameWon = true;
  Play("WAIT");
  EXPECT_TRUE(State().PlayerDead);
  EXPECT_FALSE(State().GameWon) << "taken afresh from the room";
}

TEST_F(TurnTest, AnEndingRoomThatKillsAsksNothing) {
  State().MaxLives = 2;
  Room(3).EndsGame = true;
  Room(3).KillsPlayer = true;
  // No keys: a question would meet the end of input.
  Play("NORTH");
  EXPECT_TRUE(State().PlayerDead);
  EXPECT_TRUE(State().GameEnded);
  EXPECT_EQ(Output().find("Ok?"), std::string::npos);
}

class ComeBackTest : public TurnTest {
 protected:
  ComeBackTest() : TurnTest("y\r") {}
};

TEST_F(ComeBackTest, AComebackStartsAfreshWhereTheGameSays) {
  State().MaxLives = 1;
  State().ResurrectionRoom = 2;
  Room(3).KillsPlayer = true;
  Play("NORTH AND WAIT");
  EXPECT_FALSE(State().PlayerDead);
  EXPECT_EQ(State().CurrentRoom, 2);
  EXPECT_EQ(State().LifeNumber, 2);
  EXPECT_EQ(State().MoveCount, 1) << "the rest of the line is dropped";
  EXPECT_TRUE(Turn().FreshStart);
  Play("WAIT");
  EXPECT_TRUE(State().FirstTurn);
  EXPECT_EQ(State().MoveCount, 2) << "the move count stays as the death left it";
}

}  // namespace
}  // namespace plyx

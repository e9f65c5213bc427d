// The number prompt, the game's questions and the exit change: what they
// ask, what they accept and what they leave.
#include <gtest/gtest.h>

#include "action_world.h"
#include "database/records.h"
#include "database/world.h"
#include "platform/console.h"

namespace plyx::test_support {
namespace {

// The keys hold one line per expected prompt, each ended by \r, and the output repeats the prompt
// and the echoed reply for every one of them.
struct NumberCase {
  const char* name;
  int16 low;
  int16 high;
  const char* keys;
  const char* output;
  int16 answer;
};

// The reply may hold words, and the digits are picked out of it: "I SAY 2" gives 2, and "-3" gives
// 3 because the sign is passed over. The range is enforced only when low is below high, so 5 to 5
// accepts 77 and 3 to 1 accepts 99. 99999 becomes 32767, which is refused for 1 to 3 but is the
// upper end of 0 to 32767 and so is accepted.
const NumberCase kNumbers[] = {
    {"OutOfRangeAsksAgain", 1, 3, "4\rI SAY 2\r",
     "What number (from 1 to 3) ? 4\nWhat number (from 1 to 3) ? I SAY 2\n", 2},
    {"NoDigitsIsZeroAndAsksAgain", 1, 3, "NONE\r3\r",
     "What number (from 1 to 3) ? NONE\nWhat number (from 1 to 3) ? 3\n", 3},
    {"BothEndsCount", 1, 3, "1\r", "What number (from 1 to 3) ? 1\n", 1},
    {"OneNumberTakesAny", 5, 5, "77\r", "What number ? 77\n", 77},
    {"OneNumberTakesNoDigitsAsZero", 5, 5, "HELLO\r", "What number ? HELLO\n", 0},
    {"LowAboveHighTakesAny", 3, 1, "99\r", "What number (from 3 to 1) ? 99\n", 99},
    {"MinusIsNotRead", -5, 5, "I SAY -3\r", "What number (from -5 to 5) ? I SAY -3\n", 3},
    {"HugeIsCappedOutOfRange", 1, 3, "99999\r2\r",
     "What number (from 1 to 3) ? 99999\nWhat number (from 1 to 3) ? 2\n", 2},
    {"HugeIsCappedInRange", 0, 32767, "99999\r", "What number (from 0 to 32767) ? 99999\n", 32767},
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

class NumberPromptTest : public ActionWorld, public ::testing::WithParamInterface<NumberCase> {};

// No keys may be left over, which proves that the prompt stopped at the first accepted line and
// read one line for each refusal.
TEST_P(NumberPromptTest, AsksUntilANumberInRange) {
  const NumberCase& c = GetParam();
  console_.AddKeys(c.keys);
  EXPECT_EQ(Perform(151, c.low, c.high), c.output);
  EXPECT_EQ(State().NumberAnswer, c.answer);
  EXPECT_EQ(console_.KeysLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, NumberPromptTest, ::testing::ValuesIn(kNumbers),
                         [](const auto& info) { return std::string(info.param.name); });

// Rows that must not be asked have neither keys nor output, so a question put by mistake would
// show up in the text.
struct QuestionCase {
  const char* name;
  int16 question;
  const char* keys;
  const char* output;
  bool right;
};

// Blanks are dropped from the stored answer but kept in the reply, so question 2 accepts "42" and
// refuses "4 2". The match is on a whole word: "IT IS 42" contains it, "420" does not. Question 3
// holds the text NONE, and 0 and 26 lie outside the questions that can be asked.
const QuestionCase kQuestions[] = {
    {"AnswerAsAWord", 1, "IT IS 42\r", "What is six times seven? IT IS 42\n", true},
    {"AnswerAlone", 1, "42\r", "What is six times seven? 42\n", true},
    {"AnswerInsideANumber", 1, "420\r", "What is six times seven? 420\n", false},
    {"AnswerSplit", 1, "4 2\r", "What is six times seven? 4 2\n", false},
    {"EmptyReply", 1, "\r", "What is six times seven? \n", false},
    {"StoredBlanksAreDropped", 2, "42\r", "Spell it? 42\n", true},
    {"StoredBlanksAreNotTyped", 2, "4 2\r", "Spell it? 4 2\n", false},
    {"NoneIsNotAsked", 3, "", "", false},
    {"ZeroIsNotAsked", 0, "", "", false},
    {"TwentySixIsNotAsked", 26, "", "", false},
};

void PrintTo(const QuestionCase& c, std::ostream* os) { *os << c.name; }

class QuestionTest : public ActionWorld, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(QuestionTest, MatchesTheAnswerAsAWholeWord) {
  const QuestionCase& c = GetParam();
  // Starting from true makes the false rows meaningful: the call itself has to clear the flag,
  // even for a question that is not asked.
  State().AnswerCorrect = true;  // every question starts wrong
  console_.AddKeys(c.keys);
  EXPECT_EQ(Perform(152, c.question), c.output);
  EXPECT_EQ(State().AnswerCorrect, c.right);
  EXPECT_EQ(console_.KeysLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, QuestionTest, ::testing::ValuesIn(kQuestions),
                         [](const auto& info) { return std::string(info.param.name); });

using Prompts = ActionWorld;

// Asking a question rewrites its table entry, so these checks must come after Perform. The answer
// ends up with one blank on each side, and question 3, never performed here, keeps its text.
TEST_F(Prompts, AQuestionIsStoredBackTrimmedAndPadded) {
  console_.AddKeys("42\r42\r");
  Perform(152, 1);
  EXPECT_EQ(Tables().Questions[1].str(), "What is six times seven? ");
  EXPECT_EQ(Tables().Answers[1].str(), " 42 ");
  Perform(152, 2);
  EXPECT_EQ(Tables().Answers[2].str(), " 42 ");
  EXPECT_EQ(Tables().Questions[3].str(), "NONE");
}

// The 9 is refused and the prompt is written a second time before the input runs out. Perform
// throws and returns no text, so the output is read from the console.
TEST_F(Prompts, EndOfInputEndsTheNumberPrompt) {
  console_.AddKeys("9\r");
  EXPECT_THROW(Perform(151, 1, 3), EndOfInput);
  EXPECT_EQ(console_.Text(), "What number (from 1 to 3) ? 9\nWhat number (from 1 to 3) ? ");
}

TEST_F(Prompts, EndOfInputEndsTheQuestion) {
  EXPECT_THROW(Perform(152, 1), EndOfInput);
  EXPECT_FALSE(State().AnswerCorrect);
}

// The exit change, from the study (room 10).
class ChangeExitTest : public ActionWorld {
 protected:
  // Token 153 changes the exits of the current room, so each test here starts with the study as
  // the room being changed.
  void SetUp() override {
    ActionWorld::SetUp();
    State().CurrentRoom = kStudy;
  }
  // This returns a reference into the room record, so tests can both prepare exits and see what
  // the action wrote. A plain auto variable takes a copy, which is how the tests keep a state from
  // before.
  static std::array<int16, 12>& ExitsOf(int16 room) { return RoomAt(room)->Exits; }
};

TEST_F(ChangeExitTest, OpensBothWaysThenClosesBoth) {
  EXPECT_EQ(Perform(153, 1, kTower), "");
  EXPECT_EQ(ExitsOf(kStudy)[kNorth], kTower);
  EXPECT_EQ(ExitsOf(kTower)[kSouth], kStudy);
  EXPECT_EQ(Perform(153, 1, 0), "");
  EXPECT_EQ(ExitsOf(kStudy)[kNorth], 0);
  EXPECT_EQ(ExitsOf(kTower)[kSouth], 0);
}

// The direction parameter counts from 1 and the exit array from 0, so 5 is traced as 4,
// north-east, with south-west at 7 as its opposite. The linked room is what the exit held before
// the change, here the garden, not the new target.
TEST_F(ChangeExitTest, TracesTheFourLinesWhenTheTraceIsOn) {
  ExitsOf(kStudy)[kNorthEast] = kGarden;
  EXPECT_EQ(Perform(153, 5, kTower, true),
            "Direction   = 4\nOpposite    = 7\nTarget Room = 20\nLinked Room = 7\n");
  EXPECT_EQ(ExitsOf(kStudy)[kNorthEast], kTower);
  EXPECT_EQ(ExitsOf(kTower)[kSouthWest], kStudy);
}

// The tower's way down leads to the garden rather than the study, yet it is cleared as well: its
// value is not compared with the current room first.
TEST_F(ChangeExitTest, ClosingClosesTheWayBackWhateverItHeld) {
  ExitsOf(kStudy)[kUp] = kTower;
  ExitsOf(kTower)[kDown] = kGarden;
  Perform(153, 9, 0);
  EXPECT_EQ(ExitsOf(kStudy)[kUp], 0);
  EXPECT_EQ(ExitsOf(kTower)[kDown], 0);
}

// Redirecting an exit writes only the new target's way back. The tower keeps its entrance to the
// study, so the old link stays open in one direction.
TEST_F(ChangeExitTest, OpeningLeavesTheOldWayBack) {
  ExitsOf(kStudy)[kExit] = kTower;
  ExitsOf(kTower)[kEnter] = kStudy;
  Perform(153, 12, kCellar);
  EXPECT_EQ(ExitsOf(kStudy)[kExit], kCellar);
  EXPECT_EQ(ExitsOf(kCellar)[kEnter], kStudy);
  EXPECT_EQ(ExitsOf(kTower)[kEnter], kStudy);
}

// 1003 is a message exit and no room number, so there is no way back to clear and only the study's
// own exit becomes 0.
TEST_F(ChangeExitTest, ClosingAMessageExitTouchesNoOtherRoom) {
  ExitsOf(kStudy)[kWest] = 1003;
  const auto before = ExitsOf(kCellar);
  EXPECT_EQ(Perform(153, 4, 0, true),
            "Direction   = 3\nOpposite    = 2\nTarget Room = 0\nLinked Room = 1003\n");
  EXPECT_EQ(ExitsOf(kStudy)[kWest], 0);
  EXPECT_EQ(ExitsOf(kCellar), before);
}

// The trace is on for each row, so the empty output shows that a refusal comes before the trace
// lines as well as before any write. Directions are valid from 1 to 12, which puts 0 and 13 just
// past both ends.
TEST_F(ChangeExitTest, DoesNothingForADirectionOrTargetOutOfRange) {
  const auto study = ExitsOf(kStudy);
  const struct {
    int16 direction;
    int16 target;
  } kRefused[] = {{0, kTower}, {13, kTower}, {-1, kTower}, {1, kLamp}, {1, 1000}, {1, -1},
                  {1, 1}, {1, 21}};
  for (const auto& r : kRefused) {
    EXPECT_EQ(Perform(153, r.direction, r.target, true), "") << r.direction << " " << r.target;
    EXPECT_EQ(ExitsOf(kStudy), study) << r.direction << " " << r.target;
  }
}

}  // namespace
}  // namespace plyx::test_support

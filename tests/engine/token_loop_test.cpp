// The token loop: conditions ending a list, NOT and OR groups, the
// stopping actions and illegal tokens. Flag 10 is set and flag 11 clear,
// so "FlagOn 10" holds and "FlagOn 11" does not; the actions set flags
// 1..9, and the flags set afterwards show which actions were performed.
#include <string>
#include <vector>

#include "engine_world.h"
#include "support/case_name.h"

namespace plyx::test_support {
namespace {

struct ListCase {
  const char* name;
  const char* list;   // the token lines of the command filed under WAIT
  const char* flags;  // the flags set afterwards; 3 when the next command ran
};

const ListCase kLists[] = {
    {"ConditionHolds", "FlagOn 10\nSetFlag 1", "13"},
    {"ConditionFailsEndsTheList", "FlagOn 11\nSetFlag 1", "3"},
    {"FailureAfterAnActionEndsTheList", "SetFlag 1\nFlagOn 11\nSetFlag 2", "13"},
    {"NotMakesAFailureHold", "NOT FlagOn 11\nSetFlag 1", "13"},
    {"NotMakesAHoldingConditionFail", "NOT FlagOn 10\nSetFlag 1", "3"},
    // C1, OR, C2, A: A when either holds.
    {"FirstOfTwoHolds", "FlagOn 10\nOR\nFlagOn 11\nSetFlag 1", "13"},
    {"SecondOfTwoHolds", "FlagOn 11\nOR\nFlagOn 10\nSetFlag 1", "13"},
    {"NeitherOfTwoHolds", "FlagOn 11\nOR\nFlagOn 11\nSetFlag 1", "3"},
    {"BothOfTwoHold", "FlagOn 10\nOR\nFlagOn 10\nSetFlag 1", "13"},
    // C1, C2, OR, C3, C4, A: C1, and then C2, or C3 and C4 together.
    {"C1C2HoldC3C4Fail", "FlagOn 10\nFlagOn 10\nOR\nFlagOn 11\nFlagOn 11\nSetFlag 1", "13"},
    {"C1C3C4HoldC2Fails", "FlagOn 10\nFlagOn 11\nOR\nFlagOn 10\nFlagOn 10\nSetFlag 1", "13"},
    {"C1C3HoldC2C4Fail", "FlagOn 10\nFlagOn 11\nOR\nFlagOn 10\nFlagOn 11\nSetFlag 1", "3"},
    {"C1FailsTheRestHolds", "FlagOn 11\nFlagOn 10\nOR\nFlagOn 10\nFlagOn 10\nSetFlag 1", "3"},
    {"C1FailsBeforeAShortGroup", "FlagOn 11\nFlagOn 10\nOR\nFlagOn 10\nSetFlag 1", "3"},
    // Three alternatives.
    {"ThirdOfThreeHolds", "FlagOn 11\nOR\nFlagOn 11\nOR\nFlagOn 10\nSetFlag 1", "13"},
    {"NoneOfThreeHolds", "FlagOn 11\nOR\nFlagOn 11\nOR\nFlagOn 11\nSetFlag 1", "3"},
    // A NOT inside a group negates its own condition.
    {"NegatedSecondAlternative", "FlagOn 11\nOR\nNOT FlagOn 11\nSetFlag 1", "13"},
    // Two groups, each decided before its own action.
    {"TwoGroups", "FlagOn 10\nOR\nFlagOn 11\nSetFlag 1\nFlagOn 11\nOR\nFlagOn 10\nSetFlag 2",
     "123"},
    {"SecondGroupFails", "FlagOn 10\nOR\nFlagOn 11\nSetFlag 1\nFlagOn 11\nOR\nFlagOn 11\nSetFlag 2",
     "13"},
    // NOT before an action: the action is performed and the list ends.
    {"NotBeforeAnAction", "NOT SetFlag 1\nSetFlag 2", "13"},
    // A group closes before NOT and an action, as before any action.
    {"GroupHoldsBeforeANegatedAction", "FlagOn 10\nOR\nFlagOn 11\nNOT SetFlag 1\nSetFlag 2", "13"},
    {"GroupFailsBeforeANegatedAction", "FlagOn 11\nOR\nFlagOn 11\nNOT SetFlag 1\nSetFlag 2", "3"},
    // The stopping actions.
    {"EndCommandEndsThisCommandOnly", "SetFlag 1\nEndCommand\nSetFlag 2", "13"},
    {"StopCommandsEndsTheCall", "SetFlag 1\nStopCommands\nSetFlag 2", "1"},
    {"DoneWithTurnEndsTheCall", "SetFlag 1\nDoneWithTurn\nSetFlag 2", "1"},
    // Illegal tokens are skipped with their slot; NOT before one ends the
    // list.
    {"AboveTheLastTokenTakesNoParameters", "raw 172\nSetFlag 1", "13"},
    {"OrWhereAConditionIsDue", "raw 91\nSetFlag 1", "13"},
    {"NotBeforeNot", "raw 90 90\nSetFlag 1", "3"},
    {"NotBeforeOr", "raw 90 91\nSetFlag 1", "3"},
    // Only the low byte names the token.
    {"HighByteIgnored", "raw 410 1", "13"},
    // Slots of 0 end a list: room 0 is never the current room.
    {"ZeroSlotsEndAList", "SetFlag 1\nraw 0 0\nSetFlag 2", "13"},
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << test_support::RowText(c.name); }

class TokenLoopTest : public EngineWorld, public ::testing::WithParamInterface<ListCase> {};

TEST_P(TokenLoopTest, PerformsTheActionsTheListAllows) {
  const ListCase& c = GetParam();
  // A second command under WAIT shows whether selection went on.
  const std::string commands = std::string("command WAIT\n") + c.list + "\ncommand WAIT\nSetFlag 3\n";
  std::string error;
  ASSERT_TRUE(Load(commands, error)) << error;
  State().Flags[10] = true;
  Type("WAIT");
  EXPECT_EQ(SetFlags(), c.flags) << c.list;
}

INSTANTIATE_TEST_SUITE_P(Lists, TokenLoopTest, ::testing::ValuesIn(kLists),
                         [](const ::testing::TestParamInfo<ListCase>& info) {
                           return RowName(info.index, info.param.name);
                         });

using TokenLoop = EngineWorld;

TEST_F(TokenLoop, IllegalTokensAreReportedWithTheirSlotAndCommand) {
  std::string error;
  ASSERT_TRUE(Load("command WAIT\nSetFlag 1\ncommand WAIT\nraw 200 1234 90 91\n"
                   "SetFlag 2",
                   error))
      << error;
  EXPECT_EQ(Type("WAIT"),
            "\n"
            "ERROR: Illegal Token # 200 in CMD # 2\n"
            "ERROR: Illegal Token # 1234 in CMD # 2\n"
            "ERROR: Illegal Token # 91 in CMD # 2\n"
            "Time passes...\n");
  EXPECT_EQ(SetFlags(), "1");
}

}  // namespace
}  // namespace plyx::test_support

// The three passes of a turn: every-turn commands before every command,
// the anybody pass and the addressee's own commands, and what the
// stopping actions of one pass leave for the next.
#include <string>

#include "engine_world.h"
#include "support/case_name.h"

namespace plyx::test_support {
namespace {

// Messages 1..4 are "one" .. "four".
constexpr const char* kPassCommands =
    "command ANY\n"
    "  ShowMessage 3\n"
    "command WAIT for ANYBODY\n"
    "  ShowMessage 1\n"
    "command WAIT for ELF\n"
    "  ShowMessage 2\n"
    "  DoneWithTurn\n";

struct PassCase {
  const char* name;
  const char* extra;  // more commands, before those above
  const char* typed;
  const char* output;
};

const PassCase kPasses[] = {
    {"EveryTurnBeforeEachCommand", "command WAIT\n  ShowMessage 4\n", "WAIT AND WAIT",
     "\nthree\nfour\nTime passes...\n\nthree\nfour\nTime passes...\n"},
    // The anybody commands first, then the addressee's own.
    {"AnybodyThenTheAddressee", "", "ELF, WAIT", "\nthree\none\ntwo\n"},
    // Addressed as anybody: no anybody pass, the sentence pass takes them.
    {"AnybodyAddressed", "", "ANYBODY, WAIT", "\nthree\none\nTime passes...\n"},
    // 170 in the every-turn pass ends only that pass.
    {"StopCommandsInTheEveryTurnPass",
     "command ANY\n  ShowMessage 4\n  StopCommands\ncommand ANY\n  ShowMessage 4\n"
     "command WAIT\n  ShowMessage 1\n",
     "WAIT", "\nfour\none\nTime passes...\n"},
    // 171 there ends the sentence: no sentence pass, no built-in verb ...
    {"DoneWithTurnInTheEveryTurnPass",
     "command ANY\n  ShowMessage 4\n  DoneWithTurn\ncommand WAIT\n  ShowMessage 1\n", "WAIT",
     "\nfour\n"},
    // ... but the anybody pass still runs for an addressee.
    {"DoneWithTurnInTheEveryTurnPassWithAnAddressee",
     "command ANY\n  ShowMessage 4\n  DoneWithTurn\n", "ELF, WAIT", "\nfour\none\n"},
    // 171 in the anybody pass: the addressee's own commands never run.
    {"DoneWithTurnInTheAnybodyPass",
     "command WAIT for ANYONE\n  ShowMessage 4\n  DoneWithTurn\n", "ELF, WAIT",
     "\nthree\nfour\n"},
    // A command whose noun differs is skipped without running a token.
    {"AnotherNounIsSkipped", "command WAIT BAG\n  ShowMessage 4\n", "WAIT", "\nthree\nTime passes...\n"},
    {"TheNounSelects", "command WAIT LAMP\n  ShowMessage 4\n", "WAIT LAMP",
     "\nthree\nfour\nTime passes...\n"},
};

void PrintTo(const PassCase& c, std::ostream* os) { *os << test_support::RowText(c.name); }

class PassesTest : public EngineWorld, public ::testing::WithParamInterface<PassCase> {};

TEST_P(PassesTest, RunInTheirOrder) {
  const PassCase& c = GetParam();
  std::string error;
  ASSERT_TRUE(Load(std::string(c.extra) + kPassCommands, error)) << error;
  EXPECT_EQ(Type(c.typed), c.output);
}

INSTANTIATE_TEST_SUITE_P(Passes, PassesTest, ::testing::ValuesIn(kPasses),
                         [](const ::testing::TestParamInfo<PassCase>& info) {
                           return RowName(info.index, info.param.name);
                         });

using Selection = EngineWorld;

// A record marked as a redirection target is never selected, even where
// its words match.
TEST_F(Selection, ARedirectionTargetIsNeverSelected) {
  std::string error;
  ASSERT_TRUE(Load("command WAIT\n  ShowMessage 4\n", error)) << error;
  CommandRecord* wait = CommandAt(Tables().VerbFirstCommand[27]);
  ASSERT_TRUE(wait && wait->Verb == "WAIT");
  wait->VerbNumber = 2027;
  EXPECT_EQ(Type("WAIT"), "\nTime passes...\n");
}

// A verb whose range is empty considers nothing.
TEST_F(Selection, AVerbWithoutCommandsConsidersNothing) {
  std::string error;
  ASSERT_TRUE(Load("command GET\n  ShowMessage 4\n", error)) << error;
  State().Flags[0] = true;
  EXPECT_EQ(Type("WAIT"),
            "\n"
            "For  Verb\"ANY\"  Noun \"ANY\"  Object \"ANY\"\n"
            "For  Verb# or Name#=0  Noun#=0  Object#=0\n"
            "Verb#= 0  StartIndex= 0 EndIndex= -1\n"
            "For  Verb\"WAIT\"  Noun \"\"  Object \"\"\n"
            "For  Verb# or Name#=27  Noun#=0  Object#=0\n"
            "Verb#= 27  StartIndex= 0 EndIndex= -1\n"
            "Time passes...\n");
}

}  // namespace
}  // namespace plyx::test_support

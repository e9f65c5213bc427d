// The trace of flag 0: one whole turn line by line, and flag 0 read once
// at the start of each call.
#include <string>

#include "engine_world.h"

namespace plyx::test_support {
namespace {

using Trace = EngineWorld;

// GET is verb 33, DROP verb 41. The commands are filed by verb: the
// every-turn command is 1, GET's are 2..4 (4 is the redirection target),
// DROP's is 5.
TEST_F(Trace, OneTurnLineByLine) {
  std::string error;
  ASSERT_TRUE(Load("command ANY\n  FlagOn 10\n  OR\n  FlagOn 11\n  SetFlag 5\n"
                   "command GET BAG\n  SetFlag 6\n"
                   "command GET LAMP\n  NOT FlagOn 11\n  Redirect\n  redirect DROP NOUN\n"
                   "command DROP LAMP\n  SetFlag 7\n  DoneWithTurn\n",
                   error))
      << error;
  CreatureAt(kElf)->Location = kYard;
  State().Flags[0] = true;
  State().Flags[10] = true;
  EXPECT_EQ(Type("GET LAMP"),
            "\n"
            "For  Verb\"ANY\"  Noun \"ANY\"  Object \"ANY\"\n"
            "For  Verb# or Name#=0  Noun#=200  Object#=0\n"
            "Verb#= 0  StartIndex= 1 EndIndex= 1\n"
            "\n"
            "Considering CMD #1 ANY ANY ANY\n"
            "Token #57 1 parameters 10  \n"
            "OR\n"
            "Token #57 1 parameters 11  \n"
            "Token #154 1 parameters 5  \n"
            "Token #0 1 parameters 0  \n"
            "For  Verb\"GET\"  Noun \"LAMP\"  Object \"\"\n"
            "For  Verb# or Name#=33  Noun#=200  Object#=0\n"
            "Verb#= 33  StartIndex= 2 EndIndex= 4\n"
            "\n"
            "Considering CMD #3 GET LAMP ANY\n"
            "NOT Token #57 1 parameters 11  \n"
            "Token #127 0 parameters  \n"
            "Re-Directing to DROP LAMP ANY\n"
            "Verb# = 41  Start = 5  End = 5\n"
            "\n"
            "Considering CMD #5 DROP LAMP ANY\n"
            "Token #154 1 parameters 7  \n"
            "Token #171 0 parameters  \n");
  EXPECT_EQ(SetFlags(), "57");
  // The lamp was never taken: the sentence was done with.
  EXPECT_EQ(NounAt(kLamp)->Location, kHall);
}

TEST_F(Trace, TwoParametersAndTheAnybodyPass) {
  std::string error;
  ASSERT_TRUE(Load("command WAIT for ANYBODY\n  CounterIs 3 -2\n"
                   "command WAIT for ELF\n  DoneWithTurn\n",
                   error))
      << error;
  State().Flags[0] = true;
  State().Counters[3] = -2;
  EXPECT_EQ(Type("ELF, WAIT"),
            "\n"
            "For  Verb\"ANY\"  Noun \"ANY\"  Object \"ANY\"\n"
            "For  Verb# or Name#=0  Noun#=0  Object#=0\n"
            "Verb#= 0  StartIndex= 0 EndIndex= -1\n"
            "For  Verb\"WAIT\"  Noun \"\"  Object \"\"\n"
            "For  Verb# or Name#=106  Noun#=0  Object#=0\n"
            "Verb#= 106  StartIndex= 1 EndIndex= 1\n"
            "\n"
            "Considering CMD #1 WAIT ANY ANY\n"
            "Token #70 2 parameters 3 -2  \n"
            "Token #0 1 parameters 0  \n"
            "For  Verb\"WAIT\"  Noun \"\"  Object \"\"\n"
            "For  Verb# or Name#=300  Noun#=0  Object#=0\n"
            "Verb#= 300  StartIndex= 2 EndIndex= 2\n"
            "\n"
            "Considering CMD #2 WAIT ANY ANY\n"
            "Token #171 0 parameters  \n");
}

// Flag 0 is read once per call: clearing it in the every-turn pass leaves
// that call traced and the next one silent.
TEST_F(Trace, FlagZeroCountsFromTheNextCall) {
  std::string error;
  ASSERT_TRUE(Load("command ANY\n  ClearFlag 0\n  SetFlag 1\ncommand WAIT\n  SetFlag 2\n", error))
      << error;
  State().Flags[0] = true;
  EXPECT_EQ(Type("WAIT"),
            "\n"
            "For  Verb\"ANY\"  Noun \"ANY\"  Object \"ANY\"\n"
            "For  Verb# or Name#=0  Noun#=0  Object#=0\n"
            "Verb#= 0  StartIndex= 1 EndIndex= 1\n"
            "\n"
            "Considering CMD #1 ANY ANY ANY\n"
            "Token #155 1 parameters 0  \n"
            "Token #154 1 parameters 1  \n"
            "Token #0 1 parameters 0  \n"
            "Time passes...\n");
  EXPECT_EQ(SetFlags(), "12");
}

// The trace is off by default, and the errors are written without it.
TEST_F(Trace, IllegalTokensAreReportedWithoutTheTrace) {
  std::string error;
  ASSERT_TRUE(Load("command WAIT\n  raw 172\n", error)) << error;
  EXPECT_EQ(Type("WAIT"), "\nERROR: Illegal Token # 172 in CMD # 1\nTime passes...\n");
}

}  // namespace
}  // namespace plyx::test_support

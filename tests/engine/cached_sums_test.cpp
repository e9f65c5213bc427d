// The score and the carried load are worked out once for each state of the
// world while the passes run: a question after a change sees the change.
#include <string>

#include "engine_world.h"

namespace plyx::test_support {
namespace {

using CachedSums = EngineWorld;

TEST_F(CachedSums, AQuestionAfterAChangeInTheSamePassSeesTheChange) {
  std::string error;
  ASSERT_TRUE(Load("command DUMMY_VERB1\n"
                   "  LoadIs 0\n  ShowMessage 1\n"
                   "  GetThing lamp\n  LoadIs 1\n  ShowMessage 2\n"
                   "  ScoreIs 0\n  AddPoints 5\n  ScoreIs 5\n  ShowMessage 3\n"
                   "  DropThing lamp\n  LoadIs 0\n  ShowMessage 4\n"
                   "  DoneWithTurn\n",
                   error))
      << error;
  EXPECT_EQ(Type("RING"), "\none\ntwo\nthree\nfour\n");
  // The next turn: the bonus stays, so the score question fails and the
  // game verb without a noun is left to the built-in answer.
  EXPECT_EQ(Type("RING"), "\none\ntwo\nYou should specify a noun!\n");
}

}  // namespace
}  // namespace plyx::test_support

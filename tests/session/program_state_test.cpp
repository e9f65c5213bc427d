// One reset for the whole program: whatever a game left, the next one
// starts as a fresh program does.
#include "session/program_state.h"

#include <gtest/gtest.h>

#include "console/console_state.h"
#include "console/game_output.h"
#include "console/line_editor.h"
#include "console/screen.h"
#include "database/random.h"
#include "database/session_state.h"
#include "database/verb_table.h"
#include "database/world.h"
#include "parser/sentence.h"
#include "platform/clock.h"
#include "session/turn_state.h"

namespace plyx {
namespace {

TEST(ProgramState, ResetGivesEveryPartItsInitialValue) {
  ResetProgramState();
  const int16 firstRandom = Random(1000);
  const int16 secondRandom = Random(1000);

  State().MoveCount = 12;
  State().Flags[3] = true;
  State().MaxRoom = 7;
  Sentence().ParsedVerb = "GET";
  Turn().LastLine = "LOOK";
  Turn().FreshStart = false;
  Session().BaseName = "CRYPT";
  Session().GameLoaded = true;
  Session().FirstVisit = true;
  ScriptingOn() = true;
  Colours() = kMonoColours;
  TheConsoleState().functionKeysOn = true;
  TheConsoleState().echoUpperCase = false;
  SetNoDelay(true);
  Random(1000);

  ResetProgramState();
  EXPECT_EQ(State().MoveCount, 0);
  EXPECT_FALSE(State().Flags[3]);
  EXPECT_EQ(State().MaxRoom, 0);
  EXPECT_TRUE(Sentence().ParsedVerb.empty());
  EXPECT_EQ(Turn().LastLine, " ");
  EXPECT_TRUE(Turn().FreshStart);
  EXPECT_EQ(Session().BaseName, "");
  EXPECT_FALSE(Session().GameLoaded);
  EXPECT_FALSE(Session().FirstVisit);
  EXPECT_FALSE(ScriptingOn());
  EXPECT_EQ(Colours(), kDefaultColours);
  EXPECT_FALSE(TheConsoleState().functionKeysOn);
  EXPECT_TRUE(TheConsoleState().echoUpperCase);
  EXPECT_FALSE(NoDelay());
  // The verb table as start-up fills it.
  EXPECT_EQ(VerbIndex("NORTH"), 1);
  EXPECT_EQ(VerbIndex("MAGIC_WORD"), 55);
  // The same random numbers as the first game had.
  EXPECT_EQ(Random(1000), firstRandom);
  EXPECT_EQ(Random(1000), secondRandom);
}

}  // namespace
}  // namespace plyx

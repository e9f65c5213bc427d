#include "support/fresh_state.h"

#include "console/game_output.h"
#include "console/line_editor.h"
#include "console/screen.h"
#include "database/random.h"
#include "database/session_state.h"
#include "database/verb_table.h"
#include "database/world.h"
#include "parser/sentence.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "session/turn_state.h"
#include "session/undo.h"

namespace plyx::test_support {
namespace {

// The console between tests, which takes whatever is written to it.
ScriptedConsole& IdleConsole() {
  static ScriptedConsole idle;
  return idle;
}

}  // namespace

void ResetEverything() {
  // The keyboard stream forgets a pending key by opening afresh, which
  // sets colours on whatever console is current: the idle one.
  SetConsole(&IdleConsole());
  OpenKeyboardStream();
  ResetWorld();
  InitVerbTable();
  ResetSentence();
  ResetTurn();
  ResetSession();
  ForgetUndo();
  ResetRandom();
  Colours() = kDefaultColours;
  FunctionKeysOn = false;
  EchoUpperCase = true;
  SetNoDelay(false);
}

void FreshProgram::SetUp() {
  ResetEverything();
  SetConsole(&console_);
  OpenGameOutput();
}

void FreshProgram::TearDown() { SetConsole(&IdleConsole()); }

}  // namespace plyx::test_support

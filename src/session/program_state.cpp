#include "session/program_state.h"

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
#include "session/undo.h"

namespace plyx {

void ResetProgramState() {
  ResetWorld();
  InitVerbTable();
  ResetSentence();
  ResetTurn();
  ResetSession();
  ForgetUndo();
  ResetRandom();
  ScriptingOn() = false;
  Colours() = kDefaultColours;
  FunctionKeysOn = false;
  EchoUpperCase = true;
  SetNoDelay(false);
}

}  // namespace plyx

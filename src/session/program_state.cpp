/*
 * Calls the reset of each part in turn, with the verb table filled after the world is cleared, an
 * order that StartUp keeps too.
 */
#include "session/program_state.h"

#include "console/console_state.h"
#include "database/random.h"
#include "database/session_state.h"
#include "database/verb_table.h"
#include "database/world.h"
#include "parser/sentence.h"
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
  ResetConsoleState();
}

}  // namespace plyx

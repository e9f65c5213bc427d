#include "support/fresh_state.h"

#include "console/game_output.h"
#include "platform/console.h"
#include "session/program_state.h"

namespace plyx::test_support {
namespace {

// The console between tests, which takes whatever is written to it.
ScriptedConsole& IdleConsole() {
  static ScriptedConsole idle;
  return idle;
}

}  // namespace

void ResetEverything() {
  SetConsole(&IdleConsole());
  ResetProgramState();
}

void FreshProgram::SetUp() {
  ResetEverything();
  SetConsole(&console_);
  OpenGameOutput();
}

void FreshProgram::TearDown() { SetConsole(&IdleConsole()); }

}  // namespace plyx::test_support

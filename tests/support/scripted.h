// The scripted console as the console of the running test, with the
// program's whole state fresh (ResetProgramState).
#pragma once
#include <string>

#include "database/world.h"
#include "platform/console.h"
#include "platform/scripted/scripted_console.h"
#include "session/program_state.h"

namespace plyx::test_support {

class UseScriptedConsole {
 public:
  explicit UseScriptedConsole(std::string keys = {}) : console(std::move(keys)) {
    ResetProgramState();
    SetConsole(&console);
  }
  ~UseScriptedConsole() { SetConsole(nullptr); }
  UseScriptedConsole(const UseScriptedConsole&) = delete;
  UseScriptedConsole& operator=(const UseScriptedConsole&) = delete;

  ScriptedConsole console;
};

}  // namespace plyx::test_support

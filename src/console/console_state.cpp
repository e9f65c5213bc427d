#include "console/console_state.h"

#include "platform/clock.h"

namespace plyx {
namespace {
ConsoleState g_consoleState;
}

ConsoleState& TheConsoleState() { return g_consoleState; }
void ResetConsoleState() {
  g_consoleState = ConsoleState{};
  // The platform's one switch of the console's services: timed waits
  // take their time again until --no-delay says otherwise.
  SetNoDelay(false);
}

}  // namespace plyx

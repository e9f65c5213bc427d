#include "console/console_state.h"

namespace plyx {
namespace {
ConsoleState g_consoleState;
}

ConsoleState& TheConsoleState() { return g_consoleState; }
void ResetConsoleState() { g_consoleState = ConsoleState{}; }

}  // namespace plyx

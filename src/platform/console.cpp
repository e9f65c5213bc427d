#include "platform/console.h"

namespace plyx {
namespace {
Console* g_console = nullptr;
}

Console& TheConsole() { return *g_console; }
void SetConsole(Console* console) { g_console = console; }
[[noreturn]] void EndProgram() { throw ProgramEnd{}; }

}  // namespace plyx

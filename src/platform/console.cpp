#include "platform/console.h"

#include "platform/keys.h"

namespace plyx {
namespace {
Console* g_console = nullptr;
}

Console& TheConsole() { return *g_console; }
void SetConsole(Console* console) { g_console = console; }
[[noreturn]] void EndProgram() { throw ProgramEnd{}; }

std::string ReadEchoedLine(Console& console, bool backspaceEdits) {
  using key::kBackspace;
  using key::kReturn;
  std::string line;
  std::size_t typed = 0;  // what Backspace can take back, kept or not
  for (;;) {
    std::uint8_t key = console.ReadKey();
    if (key == 0) {
      console.ReadKey();  // an extended key types nothing into a line
      continue;
    }
    if (key == kReturn) break;
    if (key == kBackspace && backspaceEdits) {
      if (typed > 0) {
        if (line.size() == typed) line.pop_back();
        --typed;
        console.WriteChar(kBackspace);
        console.WriteChar(' ');
        console.WriteChar(kBackspace);
      }
      continue;
    }
    if (line.size() < Console::kLineInputKept) line.push_back(static_cast<char>(key));
    ++typed;
    console.WriteChar(key);
  }
  return line;
}

}  // namespace plyx

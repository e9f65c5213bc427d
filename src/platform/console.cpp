#include "platform/console.h"

#include "platform/keys.h"
#include "platform/printer_file.h"

namespace plyx {
namespace {

class NoConsole : public Console {
 public:
  void WriteChar(std::uint8_t) override {}
  void WriteText(std::string_view) override {}
  void SelectWindow(Window) override {}
  void GotoXY(int, int) override {}
  int WhereX() override { return 1; }
  int WhereY() override { return 1; }
  void ClearWindow() override {}
  void SetForeground(int) override {}
  void SetBackground(int) override {}
  bool IsMonochrome() override { return false; }
  void SetCursorShape(CursorShape) override {}
  bool DrawsStatusLine() override { return false; }
  // A key is "pressed" so that nothing waits for one; reading it finds
  // the end of input.
  bool KeyPressed() override { return true; }
  std::uint8_t ReadKey() override { throw EndOfInput{}; }
  std::string ReadLine() override { throw EndOfInput{}; }
  void Delay(int) override {}
  void Tone(int) override {}
  void Silence() override {}
  std::uint8_t PrintChar(int, std::uint8_t) override { return kPrinterFault; }
  std::uint8_t PrinterStatus(int) override { return kPrinterFault; }
};

NoConsole g_noConsole;
Console* g_console = &g_noConsole;

}  // namespace

Console& TheConsole() { return *g_console; }
// Only the pointer is kept and nothing here deletes it, so the caller must keep the console alive
// for as long as it is set.
void SetConsole(Console* console) { g_console = console != nullptr ? console : &g_noConsole; }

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
        // The counts are equal only while no typed character has been dropped. After 82
        // characters, line holds 80: two Backspaces just lower typed to 80, and the third removes
        // the 80th character.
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

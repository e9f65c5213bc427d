#include "console/game_output.h"

#include <cstdint>

#include "database/world.h"
#include "platform/console.h"

namespace plyx {
namespace {

constexpr std::size_t kBufferSize = 128;
constexpr int kPrinterPort = 0;
constexpr std::uint8_t kSelected = 0x10;

// One buffer's worth: the screen first, then the printer echo.
void FlushPart(std::string_view part) {
  Console& console = TheConsole();
  if (part == " \r\n") {
    // The game's form of an empty line: the screen gets no blank.
    console.WriteChar('\r');
    console.WriteChar('\n');
  } else {
    for (char c : part) console.WriteChar(static_cast<std::uint8_t>(c));
  }
  if (!State().ScriptingOn) return;
  for (char c : part) {
    std::uint8_t status = console.PrintChar(kPrinterPort, static_cast<std::uint8_t>(c));
    if (!(status & kSelected)) return;  // the rest of this part is not echoed
  }
}

// One output call: passed on in parts of at most a buffer's size.
void Output(std::string_view text) {
  while (!text.empty()) {
    std::string_view part = text.substr(0, kBufferSize);
    FlushPart(part);
    text.remove_prefix(part.size());
  }
}

}  // namespace

void OpenGameOutput() { State().ScriptingOn = false; }

void GameWrite(std::string_view text) { Output(text); }

void GameWriteLine(std::string_view text) {
  std::string line(text);
  line += "\r\n";
  Output(line);
}

void GameWriteNumber(int value) { Output(std::to_string(value)); }

void GameWriteChar(char c) { Output(std::string_view(&c, 1)); }

void ConsoleWrite(std::string_view text) {
  for (char c : text) TheConsole().WriteChar(static_cast<std::uint8_t>(c));
}

void ConsoleWriteLine(std::string_view text) {
  ConsoleWrite(text);
  ConsoleWrite("\r\n");
}

}  // namespace plyx

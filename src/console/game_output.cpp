#include "console/game_output.h"

#include <array>
#include <string>

#include "database/world.h"
#include "platform/console.h"

namespace plyx {
namespace {

constexpr std::size_t kBufferSize = 128;
constexpr std::uint8_t kSelected = 0x10;
constexpr std::array<std::string_view, 3> kPortNames = {"LPT1", "LPT2", "LPT3"};

struct Stream {
  std::array<char, kBufferSize> buffer{};
  std::uint16_t count = 0;
  int port = 0;
  std::string_view deviceName = kPortNames[0];
  std::uint8_t result = 0;
  bool echo = false;  // the buffer holds the echo of typed keys
};

Stream g_stream;
bool g_scriptingOn = false;

void Put(char c) {
  g_stream.buffer[g_stream.count++] = c;
  if (g_stream.count == kBufferSize) FlushGameOutput();
}

// As Put for each character: the buffer is handed on each time it fills.
void PutText(std::string_view text) {
  while (!text.empty()) {
    const std::size_t room = kBufferSize - g_stream.count;
    const std::size_t n = text.size() < room ? text.size() : room;
    text.copy(g_stream.buffer.data() + g_stream.count, n);
    g_stream.count = static_cast<std::uint16_t>(g_stream.count + n);
    text.remove_prefix(n);
    if (g_stream.count == kBufferSize) FlushGameOutput();
  }
}

void EndCall() { FlushGameOutput(); }

}  // namespace

bool& ScriptingOn() { return g_scriptingOn; }

void OpenGameOutput() {
  g_stream = Stream{};
  ScriptingOn() = false;
}

std::uint8_t FlushGameOutput() {
  std::string_view text(g_stream.buffer.data(), g_stream.count);
  // The game makes an empty line by writing one blank and a line end; the
  // screen gets the bare line end, the printer the blank as well.
  if (g_stream.echo && TheConsole().InputEchoes()) {
    // The terminal has shown these keys already.
  } else if (text == " \r\n") {
    ConsoleWrite("\r\n");
  } else {
    ConsoleWrite(text);
  }
  std::uint8_t result = 0;
  if (ScriptingOn()) {
    for (char c : text) {
      std::uint8_t status = TheConsole().PrintChar(g_stream.port, static_cast<std::uint8_t>(c));
      if ((status & kSelected) == 0) {
        result = status;
        break;
      }
    }
  }
  g_stream.count = 0;
  g_stream.result = result;
  return result;
}

std::uint8_t GameOutputResult() { return g_stream.result; }

void GameWrite(std::string_view text) {
  PutText(text);
  EndCall();
}

void GameWriteLine(std::string_view text) {
  PutText(text);
  PutText("\r\n");
  EndCall();
}

void GameWriteNumber(int value) {
  PutText(std::to_string(value));
  EndCall();
}

void GameWriteChar(char c) {
  Put(c);
  EndCall();
}

void GameWriteEcho(std::string_view text) {
  g_stream.echo = true;
  PutText(text);
  EndCall();
  g_stream.echo = false;
}

void ConsoleWrite(std::string_view text) { TheConsole().WriteText(text); }

void ConsoleWriteLine(std::string_view text) {
  ConsoleWrite(text);
  ConsoleWrite("\r\n");
}

}  // namespace plyx

/*
 * Gathers the game's text in a 128-byte buffer and hands it to the screen and, while the
 * transcript is on, to the printer. The buffer, its count and the transcript switch live in the
 * shared ConsoleState, so ResetConsoleState clears them too. Each GameWrite call fills the buffer
 * and ends with a flush, which leaves it empty for the next call. ConsoleWrite goes straight to
 * the screen, past the buffer.
 */
#include "console/game_output.h"

#include <string>

#include "console/console_state.h"
#include "database/world.h"
#include "platform/console.h"

namespace plyx {
namespace {

constexpr std::size_t kBufferSize = GameOutputStream::kBufferSize;
constexpr std::uint8_t kSelected = 0x10;

GameOutputStream& Stream() { return TheConsoleState().output; }

void Put(char c) {
  GameOutputStream& stream = Stream();
  stream.buffer[stream.count++] = c;
  if (stream.count == kBufferSize) FlushGameOutput();
}

// As Put for each character: the buffer is handed on each time it fills.
void PutText(std::string_view text) {
  GameOutputStream& stream = Stream();
  while (!text.empty()) {
    // At least 1, since a full buffer is flushed at once; so each pass makes progress. 300
    // characters go out as 128, 128 and a last 44 that EndCall flushes.
    const std::size_t room = kBufferSize - stream.count;
    const std::size_t n = text.size() < room ? text.size() : room;
    text.copy(stream.buffer.data() + stream.count, n);
    stream.count = static_cast<std::uint16_t>(stream.count + n);
    text.remove_prefix(n);
    if (stream.count == kBufferSize) FlushGameOutput();
  }
}

void EndCall() { FlushGameOutput(); }

}  // namespace

bool& ScriptingOn() { return TheConsoleState().scriptingOn; }

void OpenGameOutput() {
  Stream() = GameOutputStream{};
  ScriptingOn() = false;
}

std::uint8_t FlushGameOutput() {
  GameOutputStream& stream = Stream();
  std::string_view text(stream.buffer.data(), stream.count);
  // The game makes an empty line by writing one blank and a line end; the
  // screen gets the bare line end, the printer the blank as well.
  if (stream.echo && TheConsole().InputEchoes()) {
    // The terminal has shown these keys already.
  } else if (text == " \r\n") {
    // Reached only when the blank and line end are the whole flush, as GameWriteLine(" ") leaves
    // them.
    ConsoleWrite("\r\n");
  } else {
    ConsoleWrite(text);
  }
  std::uint8_t result = 0;
  if (ScriptingOn()) {
    for (char c : text) {
      std::uint8_t status = TheConsole().PrintChar(stream.port, static_cast<std::uint8_t>(c));
      if ((status & kSelected) == 0) {
        result = status;
        break;
      }
    }
  }
  // Emptied even when the printer stopped early, so no text is shown twice and Put's next index
  // stays in range.
  stream.count = 0;
  stream.result = result;
  return result;
}

std::uint8_t GameOutputResult() { return Stream().result; }

void GameWrite(std::string_view text) {
  PutText(text);
  EndCall();
}

void GameWriteLine(std::string_view text) {
  PutText(text);
  PutText("\r\n");
  EndCall();
}

void GameWriteParts(std::initializer_list<std::string_view> parts) {
  for (std::string_view part : parts) PutText(part);
  EndCall();
}

void GameWritePartsLine(std::initializer_list<std::string_view> parts) {
  for (std::string_view part : parts) PutText(part);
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
  // Set before the text goes in, because PutText itself flushes when the buffer fills.
  Stream().echo = true;
  PutText(text);
  EndCall();
  Stream().echo = false;
}

void ConsoleWrite(std::string_view text) { TheConsole().WriteText(text); }

void ConsoleWriteLine(std::string_view text) {
  ConsoleWrite(text);
  ConsoleWrite("\r\n");
}

}  // namespace plyx

#include "platform/web/web_console.h"

#include "platform/clock.h"
#include "platform/cp437.h"
#include "platform/keys.h"
#include "platform/printer_file.h"

namespace plyx {
namespace {

constexpr int kColumns = web::kColumns;
constexpr int kRows = web::kRows;
constexpr std::uint8_t kBell = 7;

int ShapeNumber(CursorShape shape) {
  switch (shape) {
    case CursorShape::Hidden: return 0;
    case CursorShape::Block: return 1;
    case CursorShape::Normal: return 2;
  }
  return 2;
}

}  // namespace

WebConsole::WebConsole() : plain_(web::PlainMode()) { ClearWindow(); }

void WebConsole::WriteChar(std::uint8_t c) {
  if (plain_ && window_ == Window::Game) Log(c);
  if (c == kBell) {
    if (!plain_) web::Beep();
    return;
  }
  screen_.Write(c);
}

// The plain console's stream: CR is not written, LF and Backspace are,
// and every other control byte shows its picture.
void WebConsole::Log(std::uint8_t c) {
  if (c == '\r') return;
  if (c == '\n' || c == key::kBackspace)
    log_.push_back(static_cast<char>(c));
  else
    AppendUtf8(log_, Cp437Glyph(c));
}

void WebConsole::Present() {
  if (!log_.empty()) {
    web::AppendLog(log_);
    log_.clear();
  }
  for (int row = 0; row < kRows; ++row) {
    if (!screen_.TakeChanged(row)) continue;
    for (int column = 0; column < kColumns; ++column) {
      cells_[static_cast<std::size_t>(row * kColumns + column)] = web::PackCell(screen_.At(row, column));
    }
  }
  web::Present(cells_.data(), screen_.CursorRow(), screen_.CursorColumn(), ShapeNumber(shape_));
}

bool WebConsole::KeyPressed() {
  Present();
  return !keys_.empty() || web::KeyWaiting();
}

std::uint8_t WebConsole::ReadKey() {
  while (keys_.empty()) {
    Present();
    int key = web::NextKey();
    // The page may switch its mode only while the program waits.
    plain_ = web::PlainMode();
    if (key == web::kNoMoreKeys) throw EndOfInput{};
    Translate(key);
  }
  std::uint8_t key = keys_.front();
  keys_.pop_front();
  return key;
}

void WebConsole::Translate(int key) {
  for (char c : web::GameKeysOf(key)) keys_.push_back(static_cast<std::uint8_t>(c));
}

// The line input of each mode's model: the plain console's (every key
// echoed, a line end after Return) or the terminal's (Backspace takes a
// character back, CR LF after Return).
std::string WebConsole::ReadLine() {
  std::string line = ReadEchoedLine(*this, !plain_);
  if (!plain_) WriteChar('\r');
  WriteChar('\n');
  Present();
  return line;
}

// The plain console's waits take no time and its tones are silent.
void WebConsole::Delay(int milliseconds) {
  Present();
  if (plain_ || NoDelay() || milliseconds <= 0) return;
  web::Sleep(milliseconds);
  plain_ = web::PlainMode();
}

void WebConsole::Tone(int hertz) {
  if (!plain_) web::StartTone(hertz);
}
void WebConsole::Silence() { web::StopTone(); }

std::uint8_t WebConsole::PrintChar(int port, std::uint8_t c) { return PrinterPortPrint(port, c); }
std::uint8_t WebConsole::PrinterStatus(int port) { return PrinterPortStatus(port); }
void WebConsole::EndPrinting(int port) { PrinterPortEnd(port); }

}  // namespace plyx

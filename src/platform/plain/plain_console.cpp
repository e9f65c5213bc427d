#include "platform/plain/plain_console.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "platform/cp437.h"
#include "platform/escape_sequence.h"
#include "platform/keys.h"
#include "platform/printer_file.h"
#include "platform/program_end.h"
#include "platform/stop_signals.h"

namespace plyx {
namespace {
using key::kEscape;
using key::kReturn;
constexpr int kColumns = 80;

bool IsPrintable(char c) { return c >= ' ' && c < 127; }

// A flag (the high bit of its byte) for each of the eight bytes at `at`
// that is not printable ASCII. A borrow or a carry only runs towards the
// higher bytes, so beside the true flags there can be false ones only
// above a true one: the lowest flag is always a true one.
std::uint64_t NotPrintable(const char* at) {
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  constexpr std::uint64_t kHighBits = 0x8080808080808080;
  std::uint64_t bytes = 0;
  std::memcpy(&bytes, at, 8);
  const std::uint64_t below = (bytes - kOnes * ' ') & ~bytes;  // below ' '
  const std::uint64_t above = (bytes + kOnes) | bytes;         // above '~'
  return (below | above) & kHighBits;
}

// The length of the run of printable ASCII at the start of `text`, eight
// bytes at a time: most of what a game writes is such runs.
std::size_t PrintableRun(std::string_view text) {
  if constexpr (std::endian::native == std::endian::little) {
    if (text.size() >= 8) {
      for (std::size_t run = 0;;) {
        // The last eight bytes overlap the ones before, which are printable
        // and so flag nothing.
        const std::size_t at = std::min(run, text.size() - 8);
        const std::uint64_t flags = NotPrintable(text.data() + at);
        if (flags != 0) return at + static_cast<std::size_t>(std::countr_zero(flags) / 8);
        run = at + 8;
        if (run == text.size()) return run;
      }
    }
  }
  std::size_t run = 0;
  while (run < text.size() && IsPrintable(text[run])) ++run;
  return run;
}

}  // namespace

void PlainConsole::WriteChar(std::uint8_t c) { WriteOne(c); }

void PlainConsole::WriteOther(std::uint8_t c) {
  if (c == key::kBackspace) {
    if (column_ > 1) --column_;
  } else {
    column_ = column_ >= kColumns ? 1 : column_ + 1;
  }
  // No control byte of a game's text reaches the terminal as it is (an
  // escape sequence from a saved game could clear it or worse): each shows
  // its picture, as on the screen. Backspace moves back, as it does there.
  if (c == key::kBackspace) {
    Put(static_cast<char>(c));
  } else if (c >= ' ' && c < 127) {
    Put(static_cast<char>(c));
  } else {
    AppendUtf8(pending_, Cp437Glyph(c));
    if (pending_.size() >= kPendingLimit) Flush();
  }
}

void PlainConsole::WriteText(std::string_view text) {
  while (!text.empty()) {
    // A run of printable ASCII is taken whole; anything else one by one.
    const std::size_t run = PrintableRun(text);
    if (run + 2 == text.size() && text[run] == '\r' && text[run + 1] == '\n') {
      // Most texts are a line and its end: the CR moves to column 1 and
      // writes nothing, the LF is written.
      pending_.append(text.data(), run);
      pending_.push_back('\n');
      column_ = 1;
      if (pending_.size() >= kPendingLimit) Flush();
      return;
    }
    if (run == 0) {
      WriteOne(static_cast<std::uint8_t>(text[0]));
      text.remove_prefix(1);
      continue;
    }
    pending_.append(text.data(), run);
    column_ = (column_ - 1 + static_cast<int>(run % kColumns)) % kColumns + 1;
    text.remove_prefix(run);
    if (pending_.size() >= kPendingLimit) Flush();
  }
}

void PlainConsole::Flush() {
  if (!outputGone_) {
    out_.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
    out_.flush();
    // Nobody reads any more (`plyx | head`, a file-size limit reached): the
    // game ends quietly at its next wait for a key.
    if (!out_) outputGone_ = true;
  }
  pending_.clear();
}

void PlainConsole::FlushBeforeWait() {
  if (pendingScanCode_ || in_.rdbuf()->in_avail() > 0) return;
  Flush();
}

std::uint8_t PlainConsole::PrintChar(int port, std::uint8_t c) { return PrinterPortPrint(port, c); }
std::uint8_t PlainConsole::PrinterStatus(int port) { return PrinterPortStatus(port); }
void PlainConsole::EndPrinting(int port) { PrinterPortEnd(port); }

std::optional<std::uint8_t> PlainConsole::NextByte() {
  int c = in_.get();
  if (c == std::char_traits<char>::eof()) {
    // Standard input ends early for Ctrl-C, termination and hang-up.
    EndIfStopRequested();
    return std::nullopt;
  }
  return static_cast<std::uint8_t>(c);
}

std::optional<std::uint8_t> PlainConsole::PeekByte() {
  int c = in_.peek();
  if (c == std::char_traits<char>::eof()) return std::nullopt;
  return static_cast<std::uint8_t>(c);
}

bool PlainConsole::KeyPressed() {
  FlushBeforeWait();
  return true;
}

std::optional<std::uint8_t> PlainConsole::DecodeUtf8(std::uint8_t lead) {
  int more = 0;
  char32_t value = 0;
  if ((lead & 0xE0) == 0xC0) {
    more = 1;
    value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    more = 2;
    value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    more = 3;
    value = lead & 0x07;
  } else {
    return std::nullopt;  // a stray continuation byte or an invalid lead
  }
  for (int i = 0; i < more; ++i) {
    auto next = PeekByte();
    if (!next || (*next & 0xC0) != 0x80) return std::nullopt;
    NextByte();
    value = (value << 6) | (*next & 0x3F);
  }
  return UnicodeToCp437(value);
}

std::uint8_t PlainConsole::ReadKey() {
  FlushBeforeWait();
  EndIfStopRequested();
  if (outputGone_) throw ProgramEnd{};
  if (pendingScanCode_) {
    std::uint8_t code = *pendingScanCode_;
    pendingScanCode_.reset();
    return code;
  }
  for (;;) {
    auto byte = NextByte();
    if (!byte) throw EndOfInput{};
    // The LF of a CR LF pair is skipped when it comes, not looked for at
    // the CR: a Return ended by CR alone must not wait for the next byte.
    const bool afterCr = std::exchange(afterCr_, false);
    if (*byte == '\n') {
      if (afterCr) continue;
      return kReturn;
    }
    if (*byte == '\r') {
      afterCr_ = true;
      return kReturn;
    }
    // A NUL byte is the key Ctrl-@, which the keyboard reports as an
    // extended key (scan code 3); it must not take the next byte with it.
    if (*byte == 0) {
      pendingScanCode_ = scan::kCtrlAt;
      return 0;
    }
    if (*byte == kEscape) {
      auto code = NextByte();
      if (!code) return kEscape;  // a lone Esc at the very end
      if (terminalKeys_ && (*code == '[' || *code == 'O')) {
        const std::string keys = TerminalSequence(*code);
        if (keys.empty()) continue;  // no key of the game's keyboard
        if (keys[0] == 0 && keys.size() > 1) pendingScanCode_ = static_cast<std::uint8_t>(keys[1]);
        return static_cast<std::uint8_t>(keys[0]);
      }
      pendingScanCode_ = *code;
      return 0;
    }
    if (*byte < 128) return *byte;
    if (auto cp437 = DecodeUtf8(*byte)) return *cp437;
    // No code page 437 form: the key is dropped.
  }
}

std::string PlainConsole::TerminalSequence(std::uint8_t introducer) {
  EscapeSequence sequence;
  bool more = sequence.Add(introducer);
  // A terminal sends the whole sequence at once; the line end that ends
  // the typed line is never part of one.
  while (more) {
    auto next = PeekByte();
    if (!next || *next == '\n' || *next == '\r') break;
    NextByte();
    more = sequence.Add(*next);
  }
  return sequence.Keys();
}

std::string PlainConsole::ReadLine() {
  std::string line;
  for (;;) {
    std::uint8_t key = ReadKey();
    if (key == 0) {
      ReadKey();  // an extended key types nothing into a line
      continue;
    }
    if (key == kReturn) break;
    if (line.size() < kLineInputKept) line.push_back(static_cast<char>(key));
    if (!inputEchoes_) WriteChar(key);
  }
  if (!inputEchoes_) WriteChar('\n');
  // Once a pause's line is in, what it echoed is out: pauses are few.
  Flush();
  return line;
}

}  // namespace plyx

// The plain console: a line-oriented stream on standard input and output
// for pipes, scripts, screen readers and tests. It writes the characters
// of the screen and nothing of its layout (no colours, no status line, no
// clearing); every input byte is a key.
#pragma once
#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "platform/console.h"

namespace plyx {

class PlainConsole : public Console {
 public:
  // `inputEchoes`: the input is a terminal that shows typed keys itself.
  // `terminalKeys`: the input is a terminal, which sends its function,
  // cursor and keypad keys as escape sequences (through a pipe or from a
  // file, Esc and the byte after it are one extended key instead).
  PlainConsole(std::istream& in, std::ostream& out, bool inputEchoes = false,
               bool terminalKeys = false)
      : in_(in), out_(out), inputEchoes_(inputEchoes), terminalKeys_(terminalKeys) {}
  ~PlainConsole() override { Flush(); }

  void WriteChar(std::uint8_t c) override;
  void WriteText(std::string_view text) override;
  void SelectWindow(Window) override {}
  void GotoXY(int column, int) override { column_ = column; }
  int WhereX() override { return column_; }
  int WhereY() override { return 1; }
  void ClearWindow() override { column_ = 1; }
  void SetForeground(int) override {}
  void SetBackground(int) override {}
  bool IsMonochrome() override { return false; }
  void SetCursorShape(CursorShape) override {}
  bool DrawsStatusLine() override { return false; }

  // A read waits for a byte, so a key is always "pressed": the next read
  // either delivers one or reports the end of input.
  bool KeyPressed() override;
  std::uint8_t ReadKey() override;
  std::string ReadLine() override;
  bool InputEchoes() override { return inputEchoes_; }

  // A pause and a tone come after what was written before them.
  void Delay(int) override { FlushBeforeWait(); }
  void Tone(int) override { FlushBeforeWait(); }
  void Silence() override {}

  // Port 0 prints into the printer file; the others are never ready.
  std::uint8_t PrintChar(int port, std::uint8_t c) override;
  std::uint8_t PrinterStatus(int port) override;
  void EndPrinting(int port) override;

  // Hands what is held back to the stream. Once the stream fails (its
  // reader gone, a file-size limit), output is let go and the next read of
  // a key ends the program quietly.
  void Flush();
  bool OutputGone() const { return outputGone_; }

 private:
  // What a turn writes is gathered and handed to the system once, when the
  // program is about to wait: for a key that has not yet come (a key
  // already read ahead is taken at once, as the player typed it ahead),
  // for a pause or a tone.
  void FlushBeforeWait();
  // WriteChar without the virtual call, for the bytes of a text: a line's
  // end at once (every line of a text ends so), any other byte through
  // WriteOther.
  void WriteOne(std::uint8_t c) {
    if (c == '\r') {
      column_ = 1;
    } else if (c == '\n') {
      Put('\n');
      column_ = 1;
    } else {
      WriteOther(c);
    }
  }
  void WriteOther(std::uint8_t c);
  // The next input byte; nullopt at the end of input.
  std::optional<std::uint8_t> NextByte();
  std::optional<std::uint8_t> PeekByte();
  // A UTF-8 sequence whose lead byte has been read, as its code page 437
  // byte; nullopt when it has none or is malformed.
  std::optional<std::uint8_t> DecodeUtf8(std::uint8_t lead);
  // The keys of a terminal's escape sequence whose first character after
  // the escape is `introducer`: a key, 0 and a scan code, or none.
  std::string TerminalSequence(std::uint8_t introducer);

  // Held back until the program waits (or there is much of it): the
  // stream takes it in one piece, and the system in one write.
  void Put(char c) {
    pending_.push_back(c);
    if (pending_.size() >= kPendingLimit) Flush();
  }
  static constexpr std::size_t kPendingLimit = 1 << 16;
  std::string pending_;

  std::istream& in_;
  std::ostream& out_;
  bool inputEchoes_;
  bool terminalKeys_;
  std::optional<std::uint8_t> pendingScanCode_;
  bool afterCr_ = false;  // the last byte read was a CR
  bool outputGone_ = false;
  int column_ = 1;
};

}  // namespace plyx

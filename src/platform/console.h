// The one interface between the game and the machine's screen, keyboard,
// timer, loudspeaker and printer ports. Back ends: terminal (ncurses),
// plain (standard input and output), web (the page's grid, in the
// WebAssembly build) and scripted (tests).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace plyx {

enum class Window { FullScreen, Game };
enum class CursorShape { Hidden, Block, Normal };

// Thrown by a read when standard input has ended; caught by the turn loop's
// caller, which ends the game as a confirmed QUIT does.
struct EndOfInput {};

class Console {
 public:
  virtual ~Console() = default;

  // Screen. Characters are code page 437 bytes; CR, LF and BS move the
  // cursor. Positions are 1-based and relative to the current window.
  virtual void WriteChar(std::uint8_t c) = 0;
  // The characters of `text` one after the other, as WriteChar writes them;
  // a console may take them faster in one piece.
  virtual void WriteText(std::string_view text) {
    for (char c : text) WriteChar(static_cast<std::uint8_t>(c));
  }
  virtual void SelectWindow(Window window) = 0;
  virtual void GotoXY(int column, int row) = 0;
  virtual int WhereX() = 0;
  virtual int WhereY() = 0;
  virtual void ClearWindow() = 0;
  virtual void SetForeground(int colour) = 0;  // 0..15
  virtual void SetBackground(int colour) = 0;  // 0..7
  virtual bool IsMonochrome() = 0;
  virtual void SetCursorShape(CursorShape shape) = 0;
  // False for a console that shows no status line (the plain stream).
  virtual bool DrawsStatusLine() { return true; }

  // Keyboard. ReadKey gives one byte; an extended key is 0 then its scan
  // code. Both throw EndOfInput when no key can ever come.
  virtual bool KeyPressed() = 0;
  virtual std::uint8_t ReadKey() = 0;
  // The console's own line input with echo (the "Hit RETURN" waits). It
  // keeps at most the first kLineInputKept characters of the line; the
  // rest is echoed and let go as it comes, so a line of any length costs
  // no memory.
  virtual std::string ReadLine() = 0;
  static constexpr std::size_t kLineInputKept = 80;
  // True when the keyboard shows typed keys by itself (a terminal in its
  // own line mode), so that the echo of the line editor must not reach the
  // screen a second time.
  virtual bool InputEchoes() { return false; }

  // Timer and loudspeaker.
  virtual void Delay(int milliseconds) = 0;
  virtual void Tone(int hertz) = 0;
  virtual void Silence() = 0;

  // Printer ports 0..2: print one character and get the status byte back;
  // read the status byte (0x90 ready).
  virtual std::uint8_t PrintChar(int port, std::uint8_t c) = 0;
  virtual std::uint8_t PrinterStatus(int port) = 0;
  // The transcript stops: the port finishes what it holds (a printer file
  // writes its line in progress).
  virtual void EndPrinting(int /*port*/) {}
};

// The line input of a console that shows what it reads on its own screen:
// each key is echoed through WriteChar until Return, which is neither kept
// nor echoed, and an extended key types nothing. Where `backspaceEdits`,
// Backspace takes back the last character typed, kept or not, and wipes it
// from the screen; otherwise it is a character like any other. The caller
// ends the line on the screen.
std::string ReadEchoedLine(Console& console, bool backspaceEdits);

// The console of the running program, chosen by main. Until one is set
// (and after SetConsole(nullptr)) it is a console that shows nothing,
// whose printer is never ready and whose keyboard has ended: code that
// runs without a console does nothing, rather than reach through a null
// pointer.
Console& TheConsole();
void SetConsole(Console* console);

}  // namespace plyx

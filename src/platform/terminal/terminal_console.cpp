#include "platform/terminal/terminal_game_console.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <deque>
#include <string>

#include "platform/clock.h"
#include "platform/cp437.h"
#include "platform/escape_sequence.h"
#include "platform/keys.h"
#include "platform/printer_file.h"
#include "platform/screen_cells.h"
#include "platform/stop_signals.h"
#include "platform/terminal/terminal_keys.h"
#include "platform/terminal/terminal_restore.h"

namespace plyx {
namespace {

constexpr int kColumns = ScreenCells::kColumns;
constexpr int kRows = ScreenCells::kRows;
constexpr std::uint8_t kBell = 7;
// The characters of one escape sequence come together; a longer gap ends
// the sequence.
constexpr int kSequenceGapMilliseconds = 50;

class TerminalConsole : public Console {
 public:
  TerminalConsole(WINDOW* window, bool utf8) : window_(window), painter_(window, utf8) {
    getmaxyx(stdscr, seenRows_, seenColumns_);
    ClearWindow();
    Refresh();
  }

  ~TerminalConsole() override {
    std::string lastWords = GameWindowText();
    painter_.PlainCursorStyle();
    delwin(window_);
    EndCurses();
    // Leaving the terminal's alternate screen wipes what the game showed
    // last, the score report among it; the player keeps those lines, as
    // they would on a screen the program simply stops drawing on.
    std::fputs(lastWords.c_str(), stdout);
    std::fflush(stdout);
  }

  void WriteChar(std::uint8_t c) override {
    if (c == kBell) {
      beep();
      return;
    }
    cells_.Write(c);
  }

  void SelectWindow(Window window) override { cells_.SelectWindow(window == Window::Game ? 1 : 0); }
  void GotoXY(int column, int row) override { cells_.GotoXY(column, row); }
  int WhereX() override { return cells_.WhereX(); }
  int WhereY() override { return cells_.WhereY(); }
  void ClearWindow() override { cells_.ClearWindow(); }

  void SetForeground(int colour) override { cells_.SetForeground(colour); }
  void SetBackground(int colour) override { cells_.SetBackground(colour); }
  bool IsMonochrome() override { return painter_.IsMonochrome(); }

  // While the window is too small the cursor stays hidden; the shape
  // asked for is shown once the screen is back.
  void SetCursorShape(CursorShape shape) override {
    shape_ = shape;
    if (!tooSmall_) painter_.ShowCursorShape(shape_);
  }

  // False while the window is too small: the game waits. True once Ctrl-C
  // is in, so that the game reads the end at once.
  bool KeyPressed() override {
    Refresh();
    if (keys_.empty() || tooSmall_) {
      wint_t key = 0;
      int kind = ReadInput(key, 0);
      if (kind != ERR) Take(kind, key);
    }
    return (!keys_.empty() && !tooSmall_) || StopRequested();
  }

  // Waits while the window is too small; what is typed meanwhile is kept
  // for the reads that follow. The screen is drawn once a wait, by
  // KeyPressed: a key typed ahead is taken without a drawing of its own.
  std::uint8_t ReadKey() override {
    while (keys_.empty() || tooSmall_) {
      EndIfStopRequested();
      // The keys the library holds already come first; only then is the
      // terminal waited on, in a wait that Ctrl-C, termination, a hang-up
      // and a change of the window's size cut short.
      if (KeyPressed()) continue;
      if (!WaitForInput(STDIN_FILENO)) continue;
      wint_t key = 0;
      // A failed read that leaves errno alone must not pass for an
      // interrupted one, or the end of input would be waited on for ever.
      errno = 0;
      int kind = ReadInput(key, -1);
      if (kind == ERR) {
        if (errno == EINTR) continue;
        throw EndOfInput{};
      }
      Take(kind, key);
    }
    std::uint8_t key = keys_.front();
    keys_.pop_front();
    return key;
  }

  // The typed characters are shown and kept; Backspace takes one back;
  // Return ends the line and moves to the next one.
  std::string ReadLine() override {
    std::string line = ReadEchoedLine(*this, true);
    WriteChar('\r');
    WriteChar('\n');
    Refresh();
    return line;
  }

  void Delay(int milliseconds) override {
    Refresh();
    SleepMilliseconds(milliseconds);
  }
  // A terminal has no loudspeaker of its own: a tone rings the bell once.
  void Tone(int) override { beep(); }
  void Silence() override {}

  std::uint8_t PrintChar(int port, std::uint8_t c) override { return PrinterPortPrint(port, c); }
  std::uint8_t PrinterStatus(int port) override { return PrinterPortStatus(port); }
  void EndPrinting(int port) override { PrinterPortEnd(port); }

 private:
  // The rows of the game window from its first to its last non-blank row,
  // without trailing blanks, as UTF-8 lines.
  std::string GameWindowText() const {
    int first = 1, last = kRows - 1;
    while (first <= last && cells_.RowText(first).empty()) ++first;
    while (last >= first && cells_.RowText(last).empty()) --last;
    std::string text;
    for (int row = first; row <= last; ++row) {
      for (char c : cells_.RowText(row)) AppendUtf8(text, Cp437Glyph(static_cast<std::uint8_t>(c)));
      text += '\n';
    }
    return text;
  }

  // The changed rows onto the terminal. The library finds out by itself
  // when rows have only moved up, and scrolls them.
  void Refresh() {
    if (!tooSmall_) {
      for (int row = 0; row < kRows; ++row)
        if (cells_.TakeChanged(row))
          for (int column = 0; column < kColumns; ++column) painter_.DrawCell(row, column, cells_.At(row, column));
      wmove(window_, cells_.CursorRow(), cells_.CursorColumn());
      wrefresh(window_);
    }
    // Drawing is where the library learns that the window has a new size.
    int height = 0, width = 0;
    getmaxyx(stdscr, height, width);
    if (height != seenRows_ || width != seenColumns_) Fit();
  }

  // After a change of the window's size, and after a suspension: the
  // message while it is too small, else the whole screen again, in the top
  // left corner.
  void Fit() {
    getmaxyx(stdscr, seenRows_, seenColumns_);
    if (seenRows_ < kRows || seenColumns_ < kColumns) {
      tooSmall_ = true;
      painter_.ShowTooSmall(seenColumns_);
      return;
    }
    tooSmall_ = false;
    wresize(window_, kRows, kColumns);
    mvwin(window_, 0, 0);
    werase(stdscr);
    wnoutrefresh(stdscr);
    cells_.MarkAllChanged();
    clearok(curscr, TRUE);
    painter_.ShowCursorShape(shape_);
    Refresh();
  }

  // Ctrl-Z: the terminal as found while stopped, the whole screen again
  // when the program goes on.
  void Suspend() {
    painter_.PlainCursorStyle();
    SuspendCurses();
    Fit();
  }

  // One input from the library within `milliseconds` (-1: waits): ERR
  // when none came. While the window is too small the screen's own window
  // is read, so that reading draws nothing over the message.
  int ReadInput(wint_t& key, int milliseconds) {
    WINDOW* from = tooSmall_ ? stdscr : window_;
    wtimeout(from, milliseconds);
    int kind = wget_wch(from, &key);
    wtimeout(from, -1);
    return kind;
  }

  // Ctrl-C is the player's way out, as on every console: it ends the game
  // as the end of input does, by the same road as the interrupt signal
  // (the terminal is in raw mode, so the key comes as its character).
  void Take(int kind, wint_t key) {
    if (kind == KEY_CODE_YES && key == KEY_RESIZE) {
      Fit();
    } else if (kind == OK && key == key::kEscape) {
      TakeEscapeSequence();
    } else if (kind == OK && key == key::kCtrlC) {
      std::raise(SIGINT);
    } else if (kind == OK && key == key::kCtrlZ) {
      Suspend();
    } else {
      for (char c : GameKeysOf(kind, key)) keys_.push_back(static_cast<std::uint8_t>(c));
    }
  }

  // The library gives the escape character alone when nothing followed
  // it in time, and at once, with what followed left to read, when the
  // sequence was none it knows.
  void TakeEscapeSequence() {
    EscapeSequence sequence;
    int wait = 0;
    for (;;) {
      wint_t next = 0;
      int kind = ReadInput(next, wait);
      if (kind == ERR) break;
      if (kind == KEY_CODE_YES) {
        // The Alt form of a key the library knows: no key of the game's.
        if (next == KEY_RESIZE) Fit();
        return;
      }
      if (!sequence.Add(static_cast<char32_t>(next))) break;
      wait = kSequenceGapMilliseconds;
    }
    for (char key : sequence.Keys()) keys_.push_back(static_cast<std::uint8_t>(key));
  }

  WINDOW* window_;
  TerminalPainter painter_;
  // What the screen shows; the terminal is drawn from it.
  ScreenCells cells_;
  CursorShape shape_ = CursorShape::Normal;
  // The window's size when it was last fitted, and whether it is smaller
  // than the screen.
  int seenRows_ = 0;
  int seenColumns_ = 0;
  bool tooSmall_ = false;
  std::deque<std::uint8_t> keys_;
};

}  // namespace

std::unique_ptr<Console> MakeTerminalConsole(WINDOW* window, bool utf8) {
  return std::make_unique<TerminalConsole>(window, utf8);
}

}  // namespace plyx

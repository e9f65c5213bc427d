#include "platform/terminal_console.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <langinfo.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>

#include "platform/clock.h"
#include "platform/cp437.h"
#include "platform/printer_file.h"
#include "platform/stop_signals.h"

namespace plyx {
namespace {

constexpr int kColumns = 80;
constexpr int kRows = 25;
constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kReturn = 13;
constexpr std::uint8_t kBell = 7;

// ---------------------------------------------------------------------------
// Putting the terminal back as it was found, on every way out. A signal
// handler may only use async-signal-safe calls, so the reset text and the
// terminal modes are prepared while the console opens.

struct termios g_savedModes;
bool g_haveSavedModes = false;
char g_resetText[512];
std::size_t g_resetLength = 0;
volatile std::sig_atomic_t g_cursesActive = 0;

// Faults: the terminal is put back, then the fault takes its course so it
// stays visible. Ctrl-C, termination and hang-up are not handled here but
// for the whole program (stop_signals.h).
constexpr std::array<int, 5> kFaultSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
std::array<struct sigaction, kFaultSignals.size()> g_previousActions;

// The terminal library installs handlers of its own for these when it
// starts; they are what the program had before once it has given way,
// whether to the plain console or at the end.
constexpr std::array<int, 9> kLibrarySignals = {SIGINT,  SIGQUIT, SIGTERM, SIGHUP, SIGTSTP,
                                                SIGWINCH, SIGCONT, SIGTTIN, SIGTTOU};
std::array<struct sigaction, kLibrarySignals.size()> g_actionsBeforeCurses;

void AddResetCapability(const char* name) {
  char* text = tigetstr(const_cast<char*>(name));
  if (text == nullptr || text == reinterpret_cast<char*>(-1)) return;
  std::size_t length = std::strlen(text);
  if (g_resetLength + length >= sizeof g_resetText) return;
  std::memcpy(g_resetText + g_resetLength, text, length);
  g_resetLength += length;
}

void RestoreTerminalFromSignal() {
  if (!g_cursesActive) return;
  g_cursesActive = 0;
  if (g_resetLength > 0) {
    ssize_t ignored = write(STDOUT_FILENO, g_resetText, g_resetLength);
    (void)ignored;
  }
  if (g_haveSavedModes) tcsetattr(STDIN_FILENO, TCSANOW, &g_savedModes);
}

void OnFaultSignal(int signal) {
  RestoreTerminalFromSignal();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void InstallSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = OnFaultSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  for (std::size_t i = 0; i < kFaultSignals.size(); ++i)
    sigaction(kFaultSignals[i], &action, &g_previousActions[i]);
}

void RemoveSignalHandlers() {
  for (std::size_t i = 0; i < kFaultSignals.size(); ++i)
    sigaction(kFaultSignals[i], &g_previousActions[i], nullptr);
}

void SaveActionsBeforeCurses() {
  for (std::size_t i = 0; i < kLibrarySignals.size(); ++i)
    sigaction(kLibrarySignals[i], nullptr, &g_actionsBeforeCurses[i]);
}

void RestoreActionsBeforeCurses() {
  for (std::size_t i = 0; i < kLibrarySignals.size(); ++i)
    sigaction(kLibrarySignals[i], &g_actionsBeforeCurses[i], nullptr);
}

SCREEN* g_screen = nullptr;

void EndCurses() {
  if (!g_screen) return;
  curs_set(1);
  endwin();
  g_cursesActive = 0;
  RemoveSignalHandlers();
  delscreen(g_screen);
  g_screen = nullptr;
  RestoreActionsBeforeCurses();
  if (g_haveSavedModes) tcsetattr(STDIN_FILENO, TCSANOW, &g_savedModes);
}

// std::exit from anywhere still leaves the terminal in order.
void EndCursesAtExit() { EndCurses(); }

// ---------------------------------------------------------------------------
// Colours: the 16 colours of the game are numbered as on the original
// screen (1 blue, 4 red ...); curses numbers them differently.

enum class ColourMode { Sixteen, EightWithBold, None };

constexpr std::array<short, 8> kCursesColour = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                                COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// The characters that code page 437 shows for the control bytes.
constexpr std::array<char32_t, 32> kControlGlyphs = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};

class TerminalConsole : public Console {
 public:
  TerminalConsole(WINDOW* window, bool utf8) : window_(window), utf8_(utf8) {
    if (!has_colors() || start_color() == ERR || COLOR_PAIRS < 2)
      mode_ = ColourMode::None;
    else
      mode_ = COLORS >= 16 ? ColourMode::Sixteen : ColourMode::EightWithBold;
    ClearWindow();
    Refresh();
  }

  ~TerminalConsole() override {
    std::string lastWords = GameWindowText();
    delwin(window_);
    EndCurses();
    // Leaving the terminal's alternate screen wipes what the game showed
    // last, the score report among it; the player keeps those lines, as
    // they would on a screen the program simply stops drawing on.
    std::fputs(lastWords.c_str(), stdout);
    std::fflush(stdout);
  }

  void WriteChar(std::uint8_t c) override {
    switch (c) {
      case '\r':
        column_ = 0;
        return;
      case '\n':
        LineFeed();
        return;
      case kBackspace:
        if (column_ > 0) --column_;
        return;
      case kBell:
        beep();
        return;
      default:
        break;
    }
    PutCell(row_, column_, c);
    if (++column_ == kColumns) {
      column_ = 0;
      LineFeed();
    }
  }

  void SelectWindow(Window window) override {
    top_ = window == Window::Game ? 1 : 0;
    row_ = top_;
    column_ = 0;
  }

  // A position outside the window is brought to its nearest edge, so the
  // cursor never leaves the window.
  void GotoXY(int column, int row) override {
    column_ = Clamp(column - 1, 0, kColumns - 1);
    row_ = top_ + Clamp(row - 1, 0, kRows - 1 - top_);
  }
  int WhereX() override { return column_ + 1; }
  int WhereY() override { return row_ - top_ + 1; }

  void ClearWindow() override {
    for (int row = top_; row < kRows; ++row) BlankRow(row);
    row_ = top_;
    column_ = 0;
  }

  void SetForeground(int colour) override { foreground_ = colour & 15; }
  void SetBackground(int colour) override { background_ = colour & 7; }
  bool IsMonochrome() override { return mode_ == ColourMode::None; }

  void SetCursorShape(CursorShape shape) override {
    switch (shape) {
      case CursorShape::Hidden:
        curs_set(0);
        break;
      case CursorShape::Block:
        if (curs_set(2) == ERR) curs_set(1);
        break;
      case CursorShape::Normal:
        curs_set(1);
        break;
    }
  }

  bool KeyPressed() override {
    if (!keys_.empty()) return true;
    Refresh();
    nodelay(window_, TRUE);
    wint_t key = 0;
    int kind = wget_wch(window_, &key);
    nodelay(window_, FALSE);
    if (kind != ERR) Translate(kind, key);
    return !keys_.empty();
  }

  std::uint8_t ReadKey() override {
    Refresh();
    while (keys_.empty()) {
      EndIfStopRequested();
      // The keys the library holds already come first; only then is the
      // terminal waited on, in a wait that Ctrl-C, termination and a
      // hang-up cut short.
      if (KeyPressed()) break;
      if (!WaitForInput(STDIN_FILENO)) continue;
      wint_t key = 0;
      // A failed read that leaves errno alone must not pass for an
      // interrupted one, or the end of input would be waited on for ever.
      errno = 0;
      int kind = wget_wch(window_, &key);
      if (kind == ERR) {
        if (errno == EINTR) continue;
        throw EndOfInput{};
      }
      Translate(kind, key);
    }
    std::uint8_t key = keys_.front();
    keys_.pop_front();
    return key;
  }

  // The typed characters are shown and kept; Backspace takes one back;
  // Return ends the line and moves to the next one.
  std::string ReadLine() override {
    std::string line;
    std::size_t typed = 0;  // what Backspace can take back, kept or not
    for (;;) {
      std::uint8_t key = ReadKey();
      if (key == 0) {
        ReadKey();  // an extended key types nothing into a line
        continue;
      }
      if (key == kReturn) break;
      if (key == kBackspace) {
        if (typed > 0) {
          if (line.size() == typed) line.pop_back();
          --typed;
          WriteChar(kBackspace);
          WriteChar(' ');
          WriteChar(kBackspace);
        }
        continue;
      }
      if (line.size() < kLineInputKept) line.push_back(static_cast<char>(key));
      ++typed;
      WriteChar(key);
    }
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
  static int Clamp(int value, int low, int high) { return value < low ? low : value > high ? high : value; }

  static short CursesColour(int colour) {
    short base = kCursesColour[colour & 7];
    return colour >= 8 ? static_cast<short>(base + 8) : base;
  }

  // Colour pairs are made as the game first uses them: a game uses a
  // handful, and some terminals offer fewer pairs than there are
  // combinations. When none is left the terminal's own colours serve.
  short PairFor(short foreground, short background) {
    int key = foreground * 16 + background;
    auto found = pairs_.find(key);
    if (found != pairs_.end()) return found->second;
    if (nextPair_ >= COLOR_PAIRS || init_pair(nextPair_, foreground, background) == ERR) return 0;
    pairs_[key] = nextPair_;
    return nextPair_++;
  }

  void Attributes(attr_t& attributes, short& pair) {
    attributes = A_NORMAL;
    pair = 0;
    switch (mode_) {
      case ColourMode::Sixteen:
        pair = PairFor(CursesColour(foreground_), CursesColour(background_));
        break;
      case ColourMode::EightWithBold:
        pair = PairFor(CursesColour(foreground_ & 7), CursesColour(background_));
        if (foreground_ >= 8) attributes |= A_BOLD;
        break;
      case ColourMode::None:
        // Light text on dark is normal, dark on light is reverse, bright
        // text is bold.
        if (background_ != 0) attributes |= A_REVERSE;
        if (foreground_ >= 8) attributes |= A_BOLD;
        break;
    }
  }

  void PutCell(int row, int column, std::uint8_t c) {
    shown_[row][column] = c;
    attr_t attributes;
    short pair;
    Attributes(attributes, pair);
    cchar_t cell;
    char32_t shown = c < 32 ? kControlGlyphs[c] : c == 127 ? char32_t{0x2302} : Cp437ToUnicode(c);
    if (!utf8_ && shown >= 128) {
      // A terminal without UTF-8: the line-drawing set where it has the
      // character, else a question mark.
      const cchar_t* line = LineDrawing(c);
      if (line) {
        wchar_t text[CCHARW_MAX + 1] = {};
        attr_t lineAttributes = 0;
        short linePair = 0;
        getcchar(line, text, &lineAttributes, &linePair, nullptr);
        setcchar(&cell, text, attributes | lineAttributes, pair, nullptr);
        mvwadd_wchnstr(window_, row, column, &cell, 1);
        return;
      }
      shown = '?';
    }
    wchar_t text[2] = {static_cast<wchar_t>(shown), 0};
    setcchar(&cell, text, attributes, pair, nullptr);
    mvwadd_wchnstr(window_, row, column, &cell, 1);
  }

  static const cchar_t* LineDrawing(std::uint8_t c) {
    switch (c) {
      case 0xC4: return WACS_HLINE;
      case 0xB3: return WACS_VLINE;
      case 0xDA: return WACS_ULCORNER;
      case 0xBF: return WACS_URCORNER;
      case 0xC0: return WACS_LLCORNER;
      case 0xD9: return WACS_LRCORNER;
      case 0xC2: return WACS_TTEE;
      case 0xC1: return WACS_BTEE;
      case 0xC3: return WACS_LTEE;
      case 0xB4: return WACS_RTEE;
      case 0xC5: return WACS_PLUS;
      default: return nullptr;
    }
  }

  // The rows of the game window from its first to its last non-blank row,
  // without trailing blanks, as UTF-8 lines.
  std::string GameWindowText() const {
    int first = 1, last = kRows - 1;
    auto blank = [this](int row) {
      for (std::uint8_t c : shown_[row])
        if (c != ' ' && c != 0) return false;
      return true;
    };
    while (first <= last && blank(first)) ++first;
    while (last >= first && blank(last)) --last;
    std::string text;
    for (int row = first; row <= last; ++row) {
      int end = kColumns;
      while (end > 0 && (shown_[row][end - 1] == ' ' || shown_[row][end - 1] == 0)) --end;
      for (int column = 0; column < end; ++column) {
        std::uint8_t c = shown_[row][column];
        AppendUtf8(text, c < 32 ? kControlGlyphs[c] : c == 127 ? char32_t{0x2302} : Cp437ToUnicode(c));
      }
      text += '\n';
    }
    return text;
  }

  void BlankRow(int row) {
    for (int column = 0; column < kColumns; ++column) PutCell(row, column, ' ');
  }

  // The next row, or the window's rows one up when the cursor is on its
  // last row; the new row takes the current background.
  void LineFeed() {
    if (row_ < kRows - 1) {
      ++row_;
      return;
    }
    wsetscrreg(window_, top_, kRows - 1);
    scrollok(window_, TRUE);
    wscrl(window_, 1);
    scrollok(window_, FALSE);
    for (int row = top_; row < kRows - 1; ++row) shown_[row] = shown_[row + 1];
    BlankRow(kRows - 1);
  }

  void Refresh() {
    wmove(window_, row_, column_);
    wrefresh(window_);
  }

  void Push(std::uint8_t key) { keys_.push_back(key); }
  void PushExtended(std::uint8_t scanCode) {
    Push(0);
    Push(scanCode);
  }

  // One key from curses as the keyboard gives it: a byte, or 0 and the scan
  // code of the key table. Keys the game has no use for give nothing.
  void Translate(int kind, wint_t key) {
    if (kind == KEY_CODE_YES) {
      if (key >= static_cast<wint_t>(KEY_F(1)) && key <= static_cast<wint_t>(KEY_F(10))) {
        PushExtended(static_cast<std::uint8_t>(59 + (key - KEY_F(1))));
        return;
      }
      switch (key) {
        case KEY_HOME: case KEY_A1: PushExtended(71); return;
        case KEY_UP: PushExtended(72); return;
        case KEY_PPAGE: case KEY_A3: PushExtended(73); return;
        case KEY_LEFT: PushExtended(75); return;
        case KEY_RIGHT: PushExtended(77); return;
        case KEY_END: case KEY_C1: PushExtended(79); return;
        case KEY_DOWN: PushExtended(80); return;
        case KEY_NPAGE: case KEY_C3: PushExtended(81); return;
        case KEY_IC: PushExtended(82); return;
        case KEY_DC: PushExtended(83); return;
        case KEY_BACKSPACE: Push(kBackspace); return;
        case KEY_ENTER: Push(kReturn); return;
        default: return;
      }
    }
    if (key == 0) {
      PushExtended(3);  // Ctrl-@, as the keyboard reports it
    } else if (key == '\n' || key == '\r') {
      Push(kReturn);
    } else if (key == 127) {
      Push(kBackspace);  // the Backspace key of most terminals
    } else if (key < 128) {
      Push(static_cast<std::uint8_t>(key));
    } else if (auto byte = UnicodeToCp437(static_cast<char32_t>(key))) {
      Push(*byte);
    }
  }

  WINDOW* window_;
  // What each cell shows, as code page 437 bytes, kept to give the last
  // screen back when the game ends.
  std::array<std::array<std::uint8_t, kColumns>, kRows> shown_{};
  bool utf8_;
  ColourMode mode_ = ColourMode::None;
  int top_ = 0;  // first row of the current window, from 0
  int row_ = 0;  // cursor on the whole screen, from 0
  int column_ = 0;
  int foreground_ = 7;
  int background_ = 0;
  std::deque<std::uint8_t> keys_;
  std::map<int, short> pairs_;
  short nextPair_ = 1;
};

}  // namespace

std::unique_ptr<Console> OpenTerminalConsole(std::string& whyNot) {
  whyNot.clear();
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    whyNot = "plyx: no terminal to draw on; playing on the plain console.";
    return nullptr;
  }
  std::setlocale(LC_CTYPE, "");
  const char* codeset = nl_langinfo(CODESET);
  bool utf8 = codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;

  g_haveSavedModes = tcgetattr(STDIN_FILENO, &g_savedModes) == 0;
  SaveActionsBeforeCurses();
  g_screen = newterm(nullptr, stdout, stdin);
  if (!g_screen) {
    RestoreActionsBeforeCurses();
    whyNot = "plyx: this terminal cannot be driven; playing on the plain console.";
    return nullptr;
  }
  static bool atExitRegistered = false;
  if (!atExitRegistered) {
    std::atexit(EndCursesAtExit);
    atExitRegistered = true;
  }
  g_resetLength = 0;
  AddResetCapability("sgr0");
  AddResetCapability("cnorm");
  AddResetCapability("rmkx");
  AddResetCapability("rmcup");
  g_cursesActive = 1;
  InstallSignalHandlers();

  int screenRows = 0, screenColumns = 0;
  getmaxyx(stdscr, screenRows, screenColumns);
  char* address = tigetstr(const_cast<char*>("cup"));
  if (address == nullptr || address == reinterpret_cast<char*>(-1)) {
    EndCurses();
    whyNot = "plyx: this terminal cannot move its cursor; playing on the plain console.";
    return nullptr;
  }
  if (screenRows < kRows || screenColumns < kColumns) {
    EndCurses();
    whyNot = "plyx: the terminal is " + std::to_string(screenColumns) + " x " + std::to_string(screenRows) +
             ", smaller than 80 x 25; playing on the plain console.";
    return nullptr;
  }

  // Every key reaches the game, Ctrl-C as the character 3 among them.
  raw();
  noecho();
  nonl();
  set_escdelay(100);
  wnoutrefresh(stdscr);
  WINDOW* window = newwin(kRows, kColumns, 0, 0);
  if (!window) {
    EndCurses();
    whyNot = "plyx: this terminal cannot be driven; playing on the plain console.";
    return nullptr;
  }
  keypad(window, TRUE);
  intrflush(window, FALSE);
  return std::make_unique<TerminalConsole>(window, utf8);
}

}  // namespace plyx

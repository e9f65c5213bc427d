#include "platform/terminal/terminal_console.h"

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
#include <string_view>

#include "platform/clock.h"
#include "platform/cp437.h"
#include "platform/escape_sequence.h"
#include "platform/printer_file.h"
#include "platform/screen_cells.h"
#include "platform/stop_signals.h"

namespace plyx {
namespace {

constexpr int kColumns = ScreenCells::kColumns;
constexpr int kRows = ScreenCells::kRows;
constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kEscape = 27;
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

// The message of a window too small for the screen.
constexpr std::string_view kTooSmall = "Please make this window at least 80 columns by 25 rows.";
// The characters of one escape sequence come together; a longer gap ends
// the sequence.
constexpr int kSequenceGapMilliseconds = 50;

bool HasCapability(const char* text) { return text != nullptr && text != reinterpret_cast<char*>(-1); }

char* Capability(const char* name) {
  char* text = tigetstr(const_cast<char*>(name));
  return HasCapability(text) ? text : nullptr;
}

// The keypad keys that the terminal sends as ESC O and a character are
// read by EscapeSequence, which gives the characters on the keys; the
// library would give some of them names of its own (the keypad's corners)
// and others none.
void LeaveKeypadSequencesToUs() {
  static const char* const kNames[] = {"ka1",   "ka3",   "kb2",   "kc1",   "kc3",   "kpADD",
                                       "kpSUB", "kpMUL", "kpDIV", "kpDOT", "kpCMA", "kpZRO"};
  for (const char* name : kNames) {
    const char* text = Capability(name);
    if (text == nullptr || std::strncmp(text, "\033O", 2) != 0) continue;
    int code = key_defined(text);
    if (code > 0) keyok(code, FALSE);
  }
}

class TerminalConsole : public Console {
 public:
  TerminalConsole(WINDOW* window, bool utf8) : window_(window), utf8_(utf8) {
    if (!has_colors() || start_color() == ERR || COLOR_PAIRS < 2)
      mode_ = ColourMode::None;
    else
      mode_ = COLORS >= 16 ? ColourMode::Sixteen : ColourMode::EightWithBold;
    getmaxyx(stdscr, seenRows_, seenColumns_);
    ClearWindow();
    Refresh();
  }

  ~TerminalConsole() override {
    std::string lastWords = GameWindowText();
    PlainCursorStyle();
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
  bool IsMonochrome() override { return mode_ == ColourMode::None; }

  // While the window is too small the cursor stays hidden; the shape
  // asked for is shown once the screen is back.
  void SetCursorShape(CursorShape shape) override {
    shape_ = shape;
    if (!tooSmall_) ShowCursorShape();
  }

  // False while the window is too small: the game waits.
  bool KeyPressed() override {
    Refresh();
    if (keys_.empty() || tooSmall_) {
      wint_t key = 0;
      int kind = ReadInput(key, 0);
      if (kind != ERR) Take(kind, key);
    }
    return !keys_.empty() && !tooSmall_;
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
      if (KeyPressed()) break;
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

  void Attributes(int foreground, int background, attr_t& attributes, short& pair) {
    attributes = A_NORMAL;
    pair = 0;
    switch (mode_) {
      case ColourMode::Sixteen:
        pair = PairFor(CursesColour(foreground), CursesColour(background));
        break;
      case ColourMode::EightWithBold:
        pair = PairFor(CursesColour(foreground & 7), CursesColour(background));
        if (foreground >= 8) attributes |= A_BOLD;
        break;
      case ColourMode::None:
        // Light text on dark is normal, dark on light is reverse, bright
        // text is bold.
        if (background != 0) attributes |= A_REVERSE;
        if (foreground >= 8) attributes |= A_BOLD;
        break;
    }
  }

  void DrawCell(int row, int column) {
    const ScreenCell& at = cells_.At(row, column);
    std::uint8_t c = at.character;
    attr_t attributes;
    short pair;
    Attributes(at.foreground, at.background, attributes, pair);
    cchar_t cell;
    char32_t shown = Shown(c);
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

  static char32_t Shown(std::uint8_t c) { return Cp437Glyph(c); }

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
    while (first <= last && cells_.RowText(first).empty()) ++first;
    while (last >= first && cells_.RowText(last).empty()) --last;
    std::string text;
    for (int row = first; row <= last; ++row) {
      for (char c : cells_.RowText(row)) AppendUtf8(text, Shown(static_cast<std::uint8_t>(c)));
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
          for (int column = 0; column < kColumns; ++column) DrawCell(row, column);
      wmove(window_, cells_.CursorRow(), cells_.CursorColumn());
      wrefresh(window_);
    }
    // Drawing is where the library learns that the window has a new size.
    int height = 0, width = 0;
    getmaxyx(stdscr, height, width);
    if (height != seenRows_ || width != seenColumns_) Fit();
  }

  // After a change of the window's size: the message while it is too
  // small, else the whole screen again, in the top left corner.
  void Fit() {
    getmaxyx(stdscr, seenRows_, seenColumns_);
    if (seenRows_ < kRows || seenColumns_ < kColumns) {
      tooSmall_ = true;
      ShowTooSmall();
      return;
    }
    tooSmall_ = false;
    wresize(window_, kRows, kColumns);
    mvwin(window_, 0, 0);
    werase(stdscr);
    wnoutrefresh(stdscr);
    cells_.MarkAllChanged();
    clearok(curscr, TRUE);
    ShowCursorShape();
    Refresh();
  }

  // The message, its words wrapped at the window's width.
  void ShowTooSmall() {
    curs_set(0);
    werase(stdscr);
    int row = 0;
    std::string line;
    std::string_view rest = kTooSmall;
    auto flush = [&] {
      mvwaddnstr(stdscr, row++, 0, line.c_str(), static_cast<int>(line.size()));
      line.clear();
    };
    while (!rest.empty()) {
      std::size_t blank = rest.find(' ');
      std::string_view word = rest.substr(0, blank);
      rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
      if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > seenColumns_) flush();
      if (!line.empty()) line += ' ';
      line += word;
    }
    flush();
    wnoutrefresh(stdscr);
    doupdate();
  }

  void ShowCursorShape() {
    switch (shape_) {
      case CursorShape::Hidden:
        curs_set(0);
        break;
      case CursorShape::Block:
        // Visible first: some terminals' "very visible" form does not
        // show a hidden cursor.
        curs_set(1);
        if (!BlockCursorStyle() && curs_set(2) == ERR) curs_set(1);
        break;
      case CursorShape::Normal:
        curs_set(1);
        PlainCursorStyle();
        break;
    }
  }

  // The block where the terminal can set the cursor's style.
  bool BlockCursorStyle() {
    const char* style = Capability("Ss");
    if (style == nullptr) return false;
    Send(tiparm(style, 2));  // a steady block
    styleSet_ = true;
    return true;
  }

  // The terminal's own cursor style again.
  void PlainCursorStyle() {
    if (!styleSet_) return;
    styleSet_ = false;
    if (const char* reset = Capability("Se"))
      Send(reset);
    else if (const char* style = Capability("Ss"))
      Send(tiparm(style, 0));
  }

  // A capability sent at once, in its place among what the library has
  // sent (it has sent the cursor's visibility already).
  static void Send(const char* text) {
    if (text == nullptr) return;
    putp(text);
    std::fflush(stdout);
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

  void Take(int kind, wint_t key) {
    if (kind == KEY_CODE_YES && key == KEY_RESIZE) {
      Fit();
    } else if (kind == OK && key == kEscape) {
      TakeEscapeSequence();
    } else {
      Translate(kind, key);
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
    for (char key : sequence.Keys()) Push(static_cast<std::uint8_t>(key));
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
  // What the screen shows; the terminal is drawn from it.
  ScreenCells cells_;
  bool utf8_;
  ColourMode mode_ = ColourMode::None;
  CursorShape shape_ = CursorShape::Normal;
  bool styleSet_ = false;  // the cursor's style was set to the block
  // The window's size when it was last fitted, and whether it is smaller
  // than the screen.
  int seenRows_ = 0;
  int seenColumns_ = 0;
  bool tooSmall_ = false;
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
  AddResetCapability("Se");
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
  // Read while the window is too small for the screen.
  keypad(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  LeaveKeypadSequencesToUs();
  return std::make_unique<TerminalConsole>(window, utf8);
}

}  // namespace plyx

#include "platform/terminal/terminal_drawing.h"

#include <term.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/cp437.h"

namespace plyx {
namespace {

// The 16 colours of the game are numbered as on the original screen (1
// blue, 4 red ...); curses numbers them differently.
constexpr std::array<short, 8> kCursesColour = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                                COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// The message of a window too small for the screen.
constexpr std::string_view kTooSmall = "Please make this window at least 80 columns by 25 rows.";

short CursesColour(int colour) {
  short base = kCursesColour[colour & 7];
  return colour >= 8 ? static_cast<short>(base + 8) : base;
}

char* Capability(const char* name) {
  char* text = tigetstr(const_cast<char*>(name));
  return text != nullptr && text != reinterpret_cast<char*>(-1) ? text : nullptr;
}

// A capability sent at once, in its place among what the library has
// sent (it has sent the cursor's visibility already).
void Send(const char* text) {
  if (text == nullptr) return;
  putp(text);
  std::fflush(stdout);
}

const cchar_t* LineDrawing(std::uint8_t c) {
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

}  // namespace

TerminalPainter::TerminalPainter(WINDOW* window, bool utf8) : window_(window), utf8_(utf8) {
  if (!has_colors() || start_color() == ERR || COLOR_PAIRS < 2)
    mode_ = ColourMode::None;
  else
    mode_ = COLORS >= 16 ? ColourMode::Sixteen : ColourMode::EightWithBold;
}

// Colour pairs are made as the game first uses them: a game uses a
// handful, and some terminals offer fewer pairs than there are
// combinations. When none is left the terminal's own colours serve.
short TerminalPainter::PairFor(short foreground, short background) {
  int key = foreground * 16 + background;
  auto found = pairs_.find(key);
  if (found != pairs_.end()) return found->second;
  if (nextPair_ >= COLOR_PAIRS || init_pair(nextPair_, foreground, background) == ERR) return 0;
  pairs_[key] = nextPair_;
  return nextPair_++;
}

void TerminalPainter::Attributes(int foreground, int background, attr_t& attributes, short& pair) {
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

void TerminalPainter::DrawCell(int row, int column, const ScreenCell& at) {
  std::uint8_t c = at.character;
  attr_t attributes;
  short pair;
  Attributes(at.foreground, at.background, attributes, pair);
  cchar_t cell;
  char32_t shown = Cp437Glyph(c);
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

void TerminalPainter::ShowTooSmall(int width) {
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
    if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) flush();
    if (!line.empty()) line += ' ';
    line += word;
  }
  flush();
  wnoutrefresh(stdscr);
  doupdate();
}

void TerminalPainter::ShowCursorShape(CursorShape shape) {
  switch (shape) {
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
bool TerminalPainter::BlockCursorStyle() {
  const char* style = Capability("Ss");
  if (style == nullptr) return false;
  Send(tiparm(style, 2));  // a steady block
  styleSet_ = true;
  return true;
}

void TerminalPainter::PlainCursorStyle() {
  if (!styleSet_) return;
  styleSet_ = false;
  if (const char* reset = Capability("Se"))
    Send(reset);
  else if (const char* style = Capability("Ss"))
    Send(tiparm(style, 0));
}

}  // namespace plyx

// Drawing the screen's cells on the terminal through the terminal library:
// the game's 16 colours on what the terminal offers, the characters of
// code page 437 in UTF-8 or the terminal's line-drawing set, the cursor's
// shape, and the message of a window too small for the screen.
#pragma once
#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <map>

#include "platform/console.h"
#include "platform/screen_cells.h"

namespace plyx {

class TerminalPainter {
 public:
  // Draws into `window`; `utf8`: the terminal shows UTF-8.
  TerminalPainter(WINDOW* window, bool utf8);

  bool IsMonochrome() const { return mode_ == ColourMode::None; }
  void DrawCell(int row, int column, const ScreenCell& cell);
  void ShowCursorShape(CursorShape shape);
  // The terminal's own cursor style again.
  void PlainCursorStyle();
  // The message, its words wrapped at the window's width, `width` columns.
  void ShowTooSmall(int width);

 private:
  enum class ColourMode { Sixteen, EightWithBold, None };

  short PairFor(short foreground, short background);
  void Attributes(int foreground, int background, attr_t& attributes, short& pair);
  bool BlockCursorStyle();

  WINDOW* window_;
  bool utf8_;
  ColourMode mode_ = ColourMode::None;
  bool styleSet_ = false;  // the cursor's style was set to the block
  std::map<int, short> pairs_;
  short nextPair_ = 1;
};

}  // namespace plyx

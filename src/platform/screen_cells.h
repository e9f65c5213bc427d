// The 80 x 25 text screen as cells: what each cell shows in which colours,
// the cursor, the current window, wrapping and scrolling. A console that
// draws on a real terminal keeps this as the truth and draws from it, so
// that the screen can be drawn again whole (after the window was too small,
// say) and its last lines given back when the game ends.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace plyx {

struct ScreenCell {
  std::uint8_t character = ' ';
  std::uint8_t foreground = 7;
  std::uint8_t background = 0;
};

class ScreenCells {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;

  // A character at the cursor in the current colours; CR goes to the first
  // column, LF to the next row, BS one column back (and from the start of
  // a row that the text wrapped into, to the last column of the row above,
  // so that erasing a wrapped line erases across the wrap). Other control
  // characters are shown like any character.
  void Write(std::uint8_t c);
  // The window from row `top` (from 0: 0 is the full screen, 1 the game
  // window) to the last row; the cursor goes to its top left.
  void SelectWindow(int top);
  // 1-based positions inside the window; outside it they are brought to
  // its nearest edge.
  void GotoXY(int column, int row);
  int WhereX() const { return column_ + 1; }
  int WhereY() const { return row_ - top_ + 1; }
  // Blanks in the current colours; the cursor to the window's top left.
  void ClearWindow();
  // The colours of what is written next: foreground 0..15, background 0..7
  // (higher bits are let go).
  void SetForeground(int colour);
  void SetBackground(int colour);

  // The cursor on the whole screen, from 0.
  int CursorRow() const { return row_; }
  int CursorColumn() const { return column_; }
  const ScreenCell& At(int row, int column) const { return cells_[row][column]; }

  // Rows changed since they were last taken; taking a row marks it drawn.
  bool TakeChanged(int row);
  void MarkAllChanged();

  // The characters of a row, trailing blanks left off.
  std::string RowText(int row) const;

 private:
  void LineFeed();
  void BlankRow(int row);
  void Put(int row, int column, std::uint8_t c);

  std::array<std::array<ScreenCell, kColumns>, kRows> cells_{};
  // The row holds the continuation of the row above: the text wrapped.
  std::array<bool, kRows> continued_{};
  std::array<bool, kRows> changed_{};
  int top_ = 0;
  int row_ = 0;
  int column_ = 0;
  std::uint8_t foreground_ = 7;
  std::uint8_t background_ = 0;
};

}  // namespace plyx

/*
 * Keeps a cursor, a window and the cells in step: written characters are stored at the cursor, and
 * a wrap or line feed moves it or scrolls the rows from the window's top down. Each stored cell
 * and each scrolled row sets a flag in `changed_`, which a drawing caller collects row by row.
 * Rows start unflagged.
 */
#include "platform/screen_cells.h"

#include "platform/keys.h"

namespace plyx {
namespace {

using key::kBackspace;

int Clamp(int value, int low, int high) { return value < low ? low : value > high ? high : value; }

}  // namespace

void ScreenCells::Write(std::uint8_t c) {
  switch (c) {
    case '\r':
      column_ = 0;
      return;
    case '\n':
      LineFeed();
      // A row reached by LF is no continuation, so Backspace in its first column stays there.
      continued_[row_] = false;
      return;
    case kBackspace:
      if (column_ > 0) {
        --column_;
      } else if (row_ > top_ && continued_[row_]) {
        --row_;
        column_ = kColumns - 1;
      }
      return;
    default:
      break;
  }
  Put(row_, column_, c);
  // The wrap comes with the 80th character, not the 81st, so `column_` never rests at 80 and
  // filling the last cell scrolls at once.
  if (++column_ == kColumns) {
    column_ = 0;
    LineFeed();
    continued_[row_] = true;
  }
}

void ScreenCells::SelectWindow(int top) {
  top_ = Clamp(top, 0, kRows - 1);
  row_ = top_;
  column_ = 0;
}

void ScreenCells::GotoXY(int column, int row) {
  column_ = Clamp(column - 1, 0, kColumns - 1);
  // With `top_` 1, row 30 becomes 1 + 23 = 24, the last row.
  row_ = top_ + Clamp(row - 1, 0, kRows - 1 - top_);
}

void ScreenCells::ClearWindow() {
  for (int row = top_; row < kRows; ++row) {
    BlankRow(row);
    continued_[row] = false;
  }
  row_ = top_;
  column_ = 0;
}

void ScreenCells::SetForeground(int colour) { foreground_ = static_cast<std::uint8_t>(colour & 15); }
void ScreenCells::SetBackground(int colour) { background_ = static_cast<std::uint8_t>(colour & 7); }

bool ScreenCells::TakeChanged(int row) {
  bool changed = changed_[row];
  changed_[row] = false;
  return changed;
}

void ScreenCells::MarkAllChanged() { changed_.fill(true); }

std::string ScreenCells::RowText(int row) const {
  int end = kColumns;
  while (end > 0 && cells_[row][end - 1].character == ' ') --end;
  std::string text;
  for (int column = 0; column < end; ++column) text += static_cast<char>(cells_[row][column].character);
  return text;
}

// The next row, or the window's rows one up when the cursor is on its last
// row; the new row takes the current background.
void ScreenCells::LineFeed() {
  if (row_ < kRows - 1) {
    ++row_;
    return;
  }
  for (int row = top_; row < kRows - 1; ++row) {
    cells_[row] = cells_[row + 1];
    // The wrap marks move with their rows, so Backspace still crosses a wrap after scrolling.
    continued_[row] = continued_[row + 1];
    changed_[row] = true;
  }
  BlankRow(kRows - 1);
  continued_[kRows - 1] = false;
}

void ScreenCells::BlankRow(int row) {
  for (int column = 0; column < kColumns; ++column) Put(row, column, ' ');
}

void ScreenCells::Put(int row, int column, std::uint8_t c) {
  cells_[row][column] = ScreenCell{c, foreground_, background_};
  changed_[row] = true;
}

}  // namespace plyx

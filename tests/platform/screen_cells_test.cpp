/*
 * Writes characters into ScreenCells and checks the resulting text, cursor, colours and change
 * marks, with no terminal involved. Two ways of counting meet here: GotoXY counts from 1 inside
 * the selected window, while RowText, At and the cursor count from 0 on the whole screen. Window 1
 * starts below the status line, so its row 5 is also screen row 5. RowText leaves out trailing
 * blanks.
 */
#include "platform/screen_cells.h"

#include <gtest/gtest.h>

namespace plyx {
namespace {

void WriteText(ScreenCells& cells, const std::string& text) {
  for (char c : text) cells.Write(static_cast<std::uint8_t>(c));
}

// The line editor's erasing of one character.
void Erase(ScreenCells& cells, int times) {
  // Back, blank, back: the second Backspace must also return the cursor when the blank went into
  // the last column.
  for (int i = 0; i < times; ++i) WriteText(cells, "\b \b");
}

struct Position {
  int row, column;
  friend bool operator==(const Position&, const Position&) = default;
};
Position CursorOf(const ScreenCells& cells) { return {cells.CursorRow(), cells.CursorColumn()}; }

TEST(ScreenCells, BackspaceErasesAcrossTheWrapOfALongLine) {
  ScreenCells cells;
  cells.SelectWindow(1);
  cells.GotoXY(1, 5);  // screen row 5
  // With the prompt's 10 characters this makes 100: 80 fill row 5 and 20 run over into row 6.
  const std::string typed(90, 'X');
  WriteText(cells, "Now what? " + typed);
  ASSERT_EQ(cells.RowText(5), "Now what? " + std::string(70, 'X'));
  ASSERT_EQ(cells.RowText(6), std::string(20, 'X'));
  ASSERT_EQ(CursorOf(cells), (Position{6, 20}));

  Erase(cells, 20);
  EXPECT_EQ(cells.RowText(5), "Now what? " + std::string(70, 'X'));
  EXPECT_EQ(cells.RowText(6), "");
  EXPECT_EQ(CursorOf(cells), (Position{6, 0}));

  // At the start of the row: the last character of the row above.
  Erase(cells, 1);
  EXPECT_EQ(cells.RowText(5), "Now what? " + std::string(69, 'X'));
  EXPECT_EQ(cells.RowText(6), "");
  EXPECT_EQ(CursorOf(cells), (Position{5, 79}));

  Erase(cells, 69);
  EXPECT_EQ(cells.RowText(5), "Now what?");
  EXPECT_EQ(CursorOf(cells), (Position{5, 10}));
}

// The 85 characters overflow the last row by five, and the scroll moves the full row up to 23. The
// sixth erasure must follow it there, so the record of the wrap has to scroll with the text.
TEST(ScreenCells, BackspaceAcrossAWrapThatScrolledTheWindow) {
  ScreenCells cells;
  cells.SelectWindow(1);
  cells.GotoXY(1, 24);  // the last row
  WriteText(cells, "Now what? " + std::string(75, 'Y'));
  ASSERT_EQ(cells.RowText(23), "Now what? " + std::string(70, 'Y'));
  ASSERT_EQ(cells.RowText(24), std::string(5, 'Y'));
  Erase(cells, 6);
  EXPECT_EQ(cells.RowText(23), "Now what? " + std::string(69, 'Y'));
  EXPECT_EQ(cells.RowText(24), "");
  EXPECT_EQ(CursorOf(cells), (Position{23, 79}));
}

TEST(ScreenCells, BackspaceStaysAtTheStartOfARowThatDidNotWrap) {
  struct Case {
    const char* what;
    std::string before;
    Position cursor;
  };
  // In the second case 80 letters fill row 2, "b" wraps to row 3 and the line end leads to row 4.
  // The wrap belongs to row 3 alone, so Backspace on row 4 stays put.
  const Case cases[] = {
      {"after a line end", "abc\r\n", {3, 0}},
      {"after a line end that followed a wrap", std::string(80, 'a') + "b\r\n", {4, 0}},
      {"at the top of the window", "", {1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScreenCells cells;
    cells.SelectWindow(1);
    cells.GotoXY(1, c.before.empty() ? 1 : 2);
    WriteText(cells, c.before);
    cells.Write('\b');
    EXPECT_EQ(CursorOf(cells), c.cursor);
  }
}

TEST(ScreenCells, TheGameWindowScrollsBelowTheStatusLine) {
  ScreenCells cells;
  WriteText(cells, "STATUS");
  cells.SelectWindow(1);
  // The window has 24 rows and the last line end leaves the bottom one empty, so 23 lines remain
  // visible: 7 to 29.
  for (int i = 0; i < 30; ++i) WriteText(cells, "line " + std::to_string(i) + "\r\n");
  EXPECT_EQ(cells.RowText(0), "STATUS");
  EXPECT_EQ(cells.RowText(1), "line 7");
  EXPECT_EQ(cells.RowText(23), "line 29");
  EXPECT_EQ(cells.RowText(24), "");
  EXPECT_EQ(CursorOf(cells), (Position{24, 0}));
}

TEST(ScreenCells, CellsKeepTheirColoursAndClearingTakesTheBackground) {
  ScreenCells cells;
  cells.SetForeground(14);
  cells.SetBackground(1);
  WriteText(cells, "A");
  cells.SetForeground(3);
  cells.SetBackground(0);
  WriteText(cells, "B");
  EXPECT_EQ(cells.At(0, 0).foreground, 14);
  EXPECT_EQ(cells.At(0, 0).background, 1);
  EXPECT_EQ(cells.At(0, 1).foreground, 3);
  cells.SetForeground(7);
  cells.SetBackground(4);
  cells.SelectWindow(1);
  // Clearing uses the background set at this moment, 4, and touches the selected window only; row
  // 0 keeps its text.
  cells.ClearWindow();
  EXPECT_EQ(cells.RowText(0), "AB");
  EXPECT_EQ(cells.At(1, 0).background, 4);
  EXPECT_EQ(cells.At(24, 79).background, 4);
}

TEST(ScreenCells, ChangedRowsAreTakenOnce) {
  ScreenCells cells;
  // Uses up any marks a new screen starts with, so that only the write below can set one.
  for (int row = 0; row < ScreenCells::kRows; ++row) cells.TakeChanged(row);
  cells.GotoXY(1, 3);
  WriteText(cells, "x");
  EXPECT_TRUE(cells.TakeChanged(2));
  EXPECT_FALSE(cells.TakeChanged(2));
  EXPECT_FALSE(cells.TakeChanged(3));
  cells.MarkAllChanged();
  EXPECT_TRUE(cells.TakeChanged(24));
}

}  // namespace
}  // namespace plyx

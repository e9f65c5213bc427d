/*
 * Draws the key-help screen as text: two tables of key labels and commands become two boxes, which
 * are joined line by line and sent through the game's output, so a running transcript prints them
 * too. Box asks Border for the line above each row and CellLine for the row's two text lines. The
 * screen then waits for Return. These tables are only a picture: what a key really enters is
 * decided in line_editor.cpp, so a change to one has to be made in both.
 */
#include "console/key_help.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "console/game_output.h"
#include "console/line_editor.h"
#include "console/screen.h"
#include "database/world.h"

namespace plyx {
namespace {

// Single-line box-drawing characters of code page 437.
constexpr char kHorizontal = '\xC4';
constexpr char kVertical = '\xB3';
constexpr char kTopLeft = '\xDA';
constexpr char kTopRight = '\xBF';
constexpr char kBottomLeft = '\xC0';
constexpr char kBottomRight = '\xD9';
constexpr char kTeeDown = '\xC2';
constexpr char kTeeUp = '\xC1';
constexpr char kTeeRight = '\xC3';
constexpr char kTeeLeft = '\xB4';
constexpr char kCross = '\xC5';

// The longest commands, such as INVENTORY and NORTHWEST, have nine letters and fill a cell
// exactly.
constexpr std::size_t kCellWidth = 9;

struct Key {
  std::string_view label;
  std::string_view command;
};
using KeyRow = std::vector<Key>;

// The text must fit the cell: the subtraction is unsigned, so a longer text would wrap to a huge
// number of blanks. An odd blank goes to the right: DROP gets (9 - 4) / 2 = 2 blanks before it and
// 3 after.
std::string Centred(std::string_view text) {
  std::size_t left = (kCellWidth - text.size()) / 2;
  std::string cell(left, ' ');
  cell += text;
  cell.resize(kCellWidth, ' ');
  return cell;
}

// A border line between a row of `above` cells and a row of `below` cells
// (0 for the box's top or bottom); each junction joins the lines that meet
// at it.
std::string Border(std::size_t above, std::size_t below) {
  // The line is as wide as the wider row, so a step in the box closes properly. Between 4 cells
  // above and 3 below, junction 3 has lines on all four sides and is a cross, while junction 4 has
  // nothing below or to its right and is a bottom right corner.
  std::size_t width = above > below ? above : below;
  std::string line;
  for (std::size_t i = 0; i <= width; ++i) {
    bool up = above > 0 && i <= above;
    bool down = below > 0 && i <= below;
    bool left = i > 0;
    bool right = i < width;
    char junction = kHorizontal;
    if (up && down)
      junction = !left ? kTeeRight : !right ? kTeeLeft : kCross;
    else if (down)
      junction = !left ? kTopLeft : !right ? kTopRight : kTeeDown;
    else if (up)
      junction = !left ? kBottomLeft : !right ? kBottomRight : kTeeUp;
    line += junction;
    if (right) line.append(kCellWidth, kHorizontal);
  }
  return line;
}

std::string CellLine(const KeyRow& row, bool labels) {
  std::string line(1, kVertical);
  for (const Key& key : row) {
    line += Centred(labels ? key.label : key.command);
    line += kVertical;
  }
  return line;
}

// The lines of one box: a border, then two lines for each row of keys.
std::vector<std::string> Box(const std::vector<KeyRow>& rows) {
  std::vector<std::string> lines;
  std::size_t above = 0;
  for (const KeyRow& row : rows) {
    lines.push_back(Border(above, row.size()));
    lines.push_back(CellLine(row, true));
    lines.push_back(CellLine(row, false));
    above = row.size();
  }
  lines.push_back(Border(above, 0));
  return lines;
}

const std::vector<KeyRow>& FunctionKeyRows() {
  static const std::vector<KeyRow> rows = {
      {{"F1", "GET"}, {"F2", "DROP"}},          {{"F3", "EXAMINE"}, {"F4", "READ"}},
      {{"F5", "OPEN"}, {"F6", "CLOSE"}},        {{"F7", "INVENTORY"}, {"F8", "LOOK"}},
      {{"F9", "SCORE"}, {"F10", "HELP"}},
  };
  return rows;
}

const std::vector<KeyRow>& CursorKeyRows() {
  // The empty cell keeps EAST in the third column, under NORTHEAST. Rows may differ in length, and
  // Border draws the step between them.
  static const std::vector<KeyRow> rows = {
      {{"Home", "NORTHWEST"}, {"^", "NORTH"}, {"Pg Up", "NORTHEAST"}, {"-", "UP"}},
      {{"<--", "WEST"}, {"", ""}, {"-->", "EAST"}, {"+", "DOWN"}},
      {{"End", "SOUTHWEST"}, {"v", "SOUTH"}, {"Pg Dn", "SOUTHEAST"}},
      {{"Ins", "ENTER"}, {"Del", "EXIT"}},
  };
  return rows;
}

// The two boxes side by side: four blanks, the function keys, five blanks,
// the cursor keys.
std::vector<std::string> KeyHelpDrawing() {
  std::vector<std::string> left = Box(FunctionKeyRows());
  std::vector<std::string> right = Box(CursorKeyRows());
  std::vector<std::string> lines;
  // The left box sets the number of lines, so it must be the taller one. Five rows make 16 lines
  // and four rows make 13, so the last three lines hold function keys alone.
  for (std::size_t i = 0; i < left.size(); ++i) {
    std::string line = "    " + left[i];
    if (i < right.size()) line += "     " + right[i];
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

void ShowKeyHelp() {
  HideCursor();
  GameWriteLine("EXPLAIN KEYS");
  GameWriteLine(" ");
  GameWriteLine(" ");
  GameWriteLine("You may use a single key to enter many of the most common commands:");
  GameWriteLine(" ");
  GameWriteLine("        FUNCTION KEYS                        CURSOR KEYS");
  for (const std::string& line : KeyHelpDrawing()) GameWriteLine(line);
  GameWriteLine(" ");
  HitReturn();
  // Rooms are numbered from 2, so 0 matches no room.
  State().LastDescribedRoom = 0;
  ShowBlockCursor();
}

}  // namespace plyx

#include "console/key_help.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "console/game_output.h"
#include "console/key_commands.h"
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

// A cell of the drawing: a key of the table, or nullptr for a blank cell.
using Key = const KeyCommand*;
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

// A command that waits for its noun is shown without its blank.
std::string_view Shown(std::string_view command) {
  while (!command.empty() && command.back() == ' ') command.remove_suffix(1);
  return command;
}

std::string CellLine(const KeyRow& row, bool labels) {
  std::string line(1, kVertical);
  for (Key key : row) {
    line += key == nullptr ? Centred("") : Centred(labels ? key->label : Shown(key->command));
    line += kVertical;
  }
  return line;
}

Key Extended(std::uint8_t scanCode) { return KeyCommandOfScanCode(scanCode); }
Key Character(char c) { return KeyCommandOfCharacter(c); }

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
      {Extended(scan::FunctionKey(1)), Extended(scan::FunctionKey(2))},
      {Extended(scan::FunctionKey(3)), Extended(scan::FunctionKey(4))},
      {Extended(scan::FunctionKey(5)), Extended(scan::FunctionKey(6))},
      {Extended(scan::FunctionKey(7)), Extended(scan::FunctionKey(8))},
      {Extended(scan::FunctionKey(9)), Extended(scan::FunctionKey(10))},
  };
  return rows;
}

const std::vector<KeyRow>& CursorKeyRows() {
  static const std::vector<KeyRow> rows = {
      {Extended(scan::kHome), Extended(scan::kUp), Extended(scan::kPageUp), Character('-')},
      {Extended(scan::kLeft), nullptr, Extended(scan::kRight), Character('+')},
      {Extended(scan::kEnd), Extended(scan::kDown), Extended(scan::kPageDown)},
      {Extended(scan::kInsert), Extended(scan::kDelete)},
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

// The explored map drawn as SVG by hand: the rooms placed on a grid by
// the directions of their exits from the first room, the exits as lines
// (those a meta-command opens dashed blue), the rooms never reached in
// red with a dashed border.
#include <map>
#include <set>

#include "explorer.h"

namespace plyx::author {
namespace {

// A place on the grid, with y growing downwards as in SVG. The ordering, by row and then by
// column, is what lets cells be kept in a std::set.
struct Cell {
  int x, y;
  bool operator<(const Cell& o) const { return y != o.y ? y < o.y : x < o.x; }
};

Cell Step(const std::string& direction) {
  // Four moves without a compass direction borrow a diagonal: up goes with northeast, down with
  // southwest, enter with southeast and exit with northwest. Two exits of one room can therefore
  // ask for the same cell, and place settles that.
  static const std::map<std::string, Cell> steps = {
      {"north", {0, -1}}, {"south", {0, 1}},     {"east", {1, 0}},      {"west", {-1, 0}},
      {"northeast", {1, -1}}, {"northwest", {-1, -1}}, {"southeast", {1, 1}}, {"southwest", {-1, 1}},
      {"up", {1, -1}},    {"down", {-1, 1}},     {"enter", {1, 1}},     {"exit", {-1, -1}}};
  auto found = steps.find(direction);
  // An unlisted direction puts the room one cell to the east.
  return found == steps.end() ? Cell{1, 0} : found->second;
}

// Serves both element text and attribute values, hence the quote. Control characters, tabs and
// line ends among them, are dropped, as XML forbids most of them. The cast keeps bytes above 127:
// as a signed char they would be negative, compare below the blank and be lost from UTF-8 names.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '"') out += "&quot;";
    else if (static_cast<unsigned char>(c) >= ' ') out += c;
  }
  return out;
}

// In pixels. The cell exceeds the box by 30 across and 46 down, and that gap is where the exit
// lines show.
constexpr int kCellWidth = 190, kCellHeight = 90, kBoxWidth = 160, kBoxHeight = 44;

}  // namespace

std::string ReportSvg(const Report& report) {
  std::map<int, const RoomFound*> rooms;
  int first = 0;
  for (const RoomFound& room : report.rooms) {
    rooms[room.number] = &room;
    // The room reached by typing nothing is where the game begins. If there is none, first stays
    // 0, and unless a room has that number the loop over unplaced rooms does the whole layout.
    if (room.reached && room.shortest.empty()) first = room.number;
  }
  // Breadth-first from the first room: each room next to the one it was
  // found from, in the direction of the exit, or the nearest free cell.
  std::map<int, Cell> placed;
  std::set<Cell> taken;
  // Looks for a free cell in growing squares around the wanted one: ring 0 is the cell itself,
  // ring 1 its eight neighbours from the top left on. If (0,-1) is taken, (-1,-2) is tried next.
  // The grid has no edge, so the search ends at some ring.
  auto place = [&](int room, Cell want) {
    for (int ring = 0;; ++ring)
      for (int dy = -ring; dy <= ring; ++dy)
        for (int dx = -ring; dx <= ring; ++dx) {
          const Cell cell{want.x + dx, want.y + dy};
          // Only the rim of the square is tried, because its inside was found full in the smaller
          // rings.
          if ((std::abs(dx) == ring || std::abs(dy) == ring) && !taken.count(cell)) {
            placed[room] = cell;
            taken.insert(cell);
            return;
          }
        }
  };
  std::vector<int> order;
  auto spread = [&](int start, Cell at) {
    place(start, at);
    order.push_back(start);
    // The vector is the queue: rooms pushed inside the loop lengthen it while i walks on. It is
    // shared between calls, so the walk begins at the start room just pushed and leaves earlier
    // groups alone.
    for (std::size_t i = order.size() - 1; i < order.size(); ++i) {
      const RoomFound* room = rooms[order[i]];
      for (const RoomFound::Exit& exit : room->exits) {
        // Exits to numbers the report does not list must be skipped: once queued, such a number
        // would make rooms[...] insert a null pointer, which the next round would follow.
        if (placed.count(exit.to) || !rooms.count(exit.to)) continue;
        const Cell step = Step(exit.direction);
        place(exit.to, {placed[order[i]].x + step.x, placed[order[i]].y + step.y});
        order.push_back(exit.to);
      }
    }
  };
  if (rooms.count(first)) spread(first, {0, 0});
  // Rooms no exit joins to the first: each group on rows below.
  for (const auto& [n, room] : rooms) {
    if (placed.count(n)) continue;
    int bottom = 0;
    for (const Cell& cell : taken) bottom = std::max(bottom, cell.y);
    // If the lowest row in use is 3, the group starts on row 5, which leaves row 4 empty between
    // them.
    spread(n, {0, bottom + 2});
  }
  int minX = 0, minY = 0, maxX = 0, maxY = 0;
  for (const auto& [n, cell] : placed) {
    minX = std::min(minX, cell.x), minY = std::min(minY, cell.y);
    maxX = std::max(maxX, cell.x), maxY = std::max(maxY, cell.y);
  }
  // Subtracting the smallest column moves the leftmost cell to column 0, whose centre is 0 + 95 +
  // 10 = 105. The 30 in cy keeps the caption's strip free at the top. Both expect a placed room,
  // as placed[...] would add a missing one at (0,0).
  auto cx = [&](int room) { return (placed[room].x - minX) * kCellWidth + kCellWidth / 2 + 10; };
  auto cy = [&](int room) { return (placed[room].y - minY) * kCellHeight + kCellHeight / 2 + 30; };
  const int width = (maxX - minX + 1) * kCellWidth + 20, height = (maxY - minY + 1) * kCellHeight + 40;

  std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
                    std::to_string(height) + "\" font-family=\"sans-serif\" font-size=\"12\">\n";
  out += "  <title>" + Escaped(report.game) + ": the rooms the explorer reached</title>\n";
  out += "  <text x=\"10\" y=\"18\">" + Escaped(report.game) +
         ": rooms never reached are red; exits opened by a meta-command are dashed blue</text>\n";
  std::set<std::pair<int, int>> drawn;
  for (const auto& [n, room] : rooms)
    for (const RoomFound::Exit& exit : room->exits) {
      // The pair is stored with the smaller number first, so the way there and the way back share
      // one line. Rooms come in number order, so the first exit met, as a rule the lower-numbered
      // room's, gives the line its colour and title.
      if (!placed.count(exit.to) || drawn.count({std::min(n, exit.to), std::max(n, exit.to)})) continue;
      drawn.insert({std::min(n, exit.to), std::max(n, exit.to)});
      out += "  <line x1=\"" + std::to_string(cx(n)) + "\" y1=\"" + std::to_string(cy(n)) + "\" x2=\"" +
             std::to_string(cx(exit.to)) + "\" y2=\"" + std::to_string(cy(exit.to)) + "\" stroke=\"" +
             (exit.byCommand ? "blue\" stroke-dasharray=\"6 4\"" : "black\"") + "><title>" + Escaped(exit.direction) +
             (exit.byCommand ? " (opened by a meta-command)" : "") + "</title></line>\n";
    }
  // SVG paints later elements over earlier ones. The lines run from centre to centre, so the boxes
  // must come after them to cover their ends.
  for (const auto& [n, room] : rooms) {
    const int x = cx(n) - kBoxWidth / 2, y = cy(n) - kBoxHeight / 2;
    out += "  <g class=\"" + std::string(room->reached ? "reached" : "never-reached") + "\">";
    out += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" + std::to_string(kBoxWidth) +
           "\" height=\"" + std::to_string(kBoxHeight) + "\" rx=\"6\" fill=\"" +
           (room->reached ? "#eef5ee\" stroke=\"black\"" : "#fde8e8\" stroke=\"red\" stroke-dasharray=\"4 3\"") + "/>";
    out += "<text x=\"" + std::to_string(cx(n)) + "\" y=\"" + std::to_string(cy(n) - 3) + "\" text-anchor=\"middle\">" +
           Escaped(room->name) + "</text>";
    out += "<text x=\"" + std::to_string(cx(n)) + "\" y=\"" + std::to_string(cy(n) + 13) +
           "\" text-anchor=\"middle\" font-size=\"10\">" + (room->reached ? "room " + std::to_string(n) : "never reached") +
           "</text></g>\n";
  }
  out += "</svg>\n";
  return out;
}

}  // namespace plyx::author

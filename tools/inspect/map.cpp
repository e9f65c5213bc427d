// The rooms and their exits as a Graphviz graph: exits that pair up are
// one edge drawn both ways, message exits are dotted, the special and
// magic moves dashed; dark rooms are grey, ending rooms drawn doubled.
#include <set>
#include <sstream>

#include "inspect.h"

namespace plyx::inspect {
namespace {

const char* kDirections[] = {"north", "south", "east", "west", "northeast", "northwest",
                             "southeast", "southwest", "up", "down", "enter", "exit"};
const int kOpposite[] = {1, 0, 3, 2, 7, 6, 5, 4, 9, 8, 11, 10};

std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (static_cast<unsigned char>(c) >= ' ') out += c;
  }
  return out;
}

// A message exit is shown by the start of its message.
std::string MessageLabel(const gamewriter::Game& game, int m) {
  auto it = game.Messages.find(m);
  if (it == game.Messages.end() || it->second.Lines.empty()) return "message " + std::to_string(m);
  std::string text = it->second.Lines.front();
  if (text.size() > 32) text = text.substr(0, 30) + "...";
  return text;
}

std::string Id(int room) { return "r" + std::to_string(room); }

}  // namespace

std::string MapOf(const gamewriter::Game& game) {
  std::ostringstream out;
  out << "digraph \"" << Escaped(game.Name) << "\" {\n"
      << "  node [shape=box, fontname=\"Helvetica\"];\n"
      << "  edge [fontname=\"Helvetica\", fontsize=10];\n";
  auto isRoom = [&](int v) { return game.Rooms.count(v) > 0; };
  for (const auto& [n, d] : game.Rooms) {
    const RoomRecord& r = d.Record;
    out << "  " << Id(n) << " [label=\"" << Escaped(r.Name.str()) << "\"";
    if (r.Light != 0) out << ", style=filled, fillcolor=gray80";
    if (r.WinsGame) out << ", peripheries=2, color=darkgreen";
    else if (r.KillsPlayer) out << ", peripheries=2, color=red";
    else if (r.EndsGame) out << ", peripheries=2";
    if (n == game.StartRoom) out << ", penwidth=2";
    out << "];\n";
  }
  std::set<std::pair<int, int>> drawn;  // (room, direction) already on an edge
  for (const auto& [n, d] : game.Rooms) {
    const RoomRecord& r = d.Record;
    for (int e = 0; e < 12; ++e) {
      int to = r.Exits[e];
      if (drawn.count({n, e})) continue;
      if (to > 1000) {
        std::string note = Id(n) + "_" + kDirections[e];
        out << "  " << note << " [shape=plaintext, fontsize=10, label=\"" << Escaped(MessageLabel(game, to - 1000))
            << "\"];\n";
        out << "  " << Id(n) << " -> " << note << " [label=\"" << kDirections[e] << "\", style=dotted];\n";
        continue;
      }
      if (!isRoom(to)) continue;
      int back = kOpposite[e];
      bool paired = to != n && game.Rooms.at(to).Record.Exits[back] == n;
      if (paired) {
        drawn.insert({to, back});
        out << "  " << Id(n) << " -> " << Id(to) << " [label=\"" << kDirections[e] << " / " << kDirections[back]
            << "\", dir=both];\n";
      } else {
        out << "  " << Id(n) << " -> " << Id(to) << " [label=\"" << kDirections[e] << "\"];\n";
      }
    }
    if (r.SpecialRoom != 0 && isRoom(r.SpecialRoom)) {
      std::string how = "magic word";
      auto noun = game.Nouns.find(r.SpecialNoun);
      if (r.SpecialNoun != 0) how = "special: " + (noun == game.Nouns.end() ? std::to_string(r.SpecialNoun)
                                                                            : noun->second.Record.Name.str());
      out << "  " << Id(n) << " -> " << Id(r.SpecialRoom) << " [label=\"" << Escaped(how) << "\", style=dashed];\n";
    }
  }
  out << "}\n";
  return out.str();
}

}  // namespace plyx::inspect

// The rooms and their exits as a Graphviz graph: exits that pair up are
// one edge drawn both ways, message exits are dotted, the special and
// magic moves dashed, and the moves of meta-commands (GoToRoom, an exit
// opened by ChangeExit and its way back, from the room of their InRoom)
// dashed blue; dark rooms are grey, ending rooms drawn doubled. DOT is
// UTF-8.
#include <set>
#include <sstream>

#include "engine/token_table.h"
#include "inspect.h"
#include "platform/cp437.h"

namespace plyx::inspect {
namespace {

const int kOpposite[] = {1, 0, 3, 2, 7, 6, 5, 4, 9, 8, 11, 10};

// A DOT string's inside, in UTF-8: code page 437 letters as themselves,
// control bytes as the pictures a screen shows for them.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') out += '\\';
    if (c < ' ' || c >= 0x7F) AppendUtf8(out, Cp437Glyph(c));
    else out += ch;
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

// A command as the player would type it: a game-defined verb by its first
// synonym, the every-turn commands as such.
std::string CommandWords(const gamewriter::Game& game, const CommandRecord& r) {
  std::string verb = r.Verb.str();
  if (verb == "ANY") return "every turn";
  int v = gamewriter::VerbNumberOf(verb);
  if (v >= 56 && v < static_cast<int>(game.VerbSynonyms.size()) && game.VerbSynonyms[v]) {
    std::istringstream words(*game.VerbSynonyms[v]);
    std::string first;
    if (words >> first) verb = first;
  }
  return verb + (r.Noun.str() == "ANY" ? "" : " " + r.Noun.str());
}

// The moves a meta-command makes from the room its InRoom names: GoToRoom
// and an exit opened by ChangeExit, drawn dashed and blue with the command.
void CommandMoves(const gamewriter::Game& game, std::ostringstream& out) {
  for (const gamewriter::CommandDef& c : game.Commands) {
    const CommandRecord& r = c.Record;
    std::string label = CommandWords(game, r);
    int from = 0;
    bool negated = false;
    for (int pos = 0; pos < kTokenSlots;) {
      int t = r.Tokens[pos] & 0xFF;
      if (t == kTokenNot) {
        negated = true;
        ++pos;
        continue;
      }
      if (t > kLastToken) break;
      int p1 = pos + 1 < kTokenSlots ? r.Tokens[pos + 1] : 0;
      int p2 = pos + 2 < kTokenSlots ? r.Tokens[pos + 2] : 0;
      if (t == TokenNumber(Token::InRoom) && !negated && from == 0 && p1 != 0) from = p1;
      if (from != 0 && game.Rooms.count(from) && !negated) {
        if (t == TokenNumber(Token::GoToRoom) && game.Rooms.count(p1))
          out << "  " << Id(from) << " -> " << Id(p1) << " [label=\"" << Escaped(label)
              << "\", style=dashed, color=blue];\n";
        // ChangeExit opens the exit and its reverse: both drawn.
        if (t == TokenNumber(Token::ChangeExit) && p1 >= 1 && p1 <= 12 && game.Rooms.count(p2)) {
          out << "  " << Id(from) << " -> " << Id(p2) << " [label=\"" << ExitName(p1 - 1) << " (opened by "
              << Escaped(label) << ")\", style=dashed, color=blue];\n";
          out << "  " << Id(p2) << " -> " << Id(from) << " [label=\"" << ExitName(kOpposite[p1 - 1])
              << " (opened by " << Escaped(label) << ")\", style=dashed, color=blue];\n";
        }
      }
      negated = false;
      pos += 1 + TokenParameters(t);
    }
  }
}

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
        std::string note = Id(n) + "_" + ExitName(e);
        out << "  " << note << " [shape=plaintext, fontsize=10, label=\"" << Escaped(MessageLabel(game, to - 1000))
            << "\"];\n";
        out << "  " << Id(n) << " -> " << note << " [label=\"" << ExitName(e) << "\", style=dotted];\n";
        continue;
      }
      if (!isRoom(to)) continue;
      int back = kOpposite[e];
      bool paired = to != n && game.Rooms.at(to).Record.Exits[back] == n;
      if (paired) {
        drawn.insert({to, back});
        out << "  " << Id(n) << " -> " << Id(to) << " [label=\"" << ExitName(e) << " / " << ExitName(back)
            << "\", dir=both];\n";
      } else {
        out << "  " << Id(n) << " -> " << Id(to) << " [label=\"" << ExitName(e) << "\"];\n";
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
  CommandMoves(game, out);
  out << "}\n";
  return out.str();
}

}  // namespace plyx::inspect

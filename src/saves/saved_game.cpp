#include "saves/saved_game.h"

#include <cstdint>
#include <optional>

#include "database/change_journal.h"
#include "database/session_state.h"
#include "database/loader.h"
#include "database/text.h"
#include "saves/saved_layout.h"

namespace plyx {
namespace {

using saved::LineKind;

// The file's lines, written one after the other.
class LineWriter {
 public:
  template <typename Line, typename Value>
  void Put(const Line& line, const Value& value) {
    if constexpr (std::is_same_v<Value, bool>) {
      Put(value ? line.yes : line.no);
    } else if constexpr (std::is_same_v<Value, ShortText>) {
      Text(value);
    } else {
      Number(value);
    }
  }
  void Number(std::int64_t value) { Put(std::to_string(value)); }
  // A text line never holds a line end of its own, which would shift every
  // line after it.
  void Text(const ShortText& text) {
    std::string line(text.str());
    for (char& c : line)
      if (c == '\r' || c == '\n') c = ' ';
    Put(line);
  }
  std::string bytes;

 private:
  void Put(std::string_view line) {
    bytes += line;
    bytes += "\r\n";
  }
};

// The file's lines, read one after the other; the first fault makes the
// whole file damaged. A line ends with CR LF, LF or CR: a file that passed
// through other tools reads as the one that was written.
class LineReader {
 public:
  explicit LineReader(std::string_view bytes) {
    std::size_t start = 0;
    while (start < bytes.size()) {
      std::size_t end = bytes.find_first_of("\r\n", start);
      if (end == std::string_view::npos) end = bytes.size();
      lines_.push_back(bytes.substr(start, end - start));
      start = end + 1;
      if (end < bytes.size() && bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n')
        ++start;
    }
  }

  std::size_t LineCount() const { return lines_.size(); }
  bool Damaged() const { return damaged_; }
  bool AllRead() const { return next_ == lines_.size(); }

  std::optional<std::string_view> NextLine() {
    if (damaged_ || next_ >= lines_.size()) {
      damaged_ = true;
      return std::nullopt;
    }
    return lines_[next_++];
  }
  // A signed decimal number: an optional minus sign and digits, nothing else.
  std::optional<std::int64_t> Decimal(std::int64_t low, std::int64_t high) {
    auto line = NextLine();
    if (!line) return std::nullopt;
    const std::optional<std::int64_t> value = DecimalValue(*line, Signs::MinusOnly);
    const std::size_t digits = line->size() - (!line->empty() && line->front() == '-' ? 1 : 0);
    if (!value || digits > 18 || *value < low || *value > high) return Fail();
    return value;
  }

  template <typename Line, typename Value>
  void Get(const Line& line, Value& field) {
    if constexpr (std::is_same_v<Value, bool>) {
      if (auto text = NextLine()) field = *text == line.yes;
    } else if constexpr (std::is_same_v<Value, ShortText>) {
      if (auto text = NextLine()) field = *text;
    } else {
      const int lastRoom = saved::SavedRooms() + 1;
      const bool room = line.kind == LineKind::Room;
      if (auto value = Decimal(room ? 2 : INT16_MIN, room ? lastRoom : INT16_MAX))
        field = static_cast<int16>(*value);
    }
  }

 private:
  std::nullopt_t Fail() {
    damaged_ = true;
    return std::nullopt;
  }
  std::vector<std::string_view> lines_;
  std::size_t next_ = 0;
  bool damaged_ = false;
};

// Visits every saved field of `a` (and the same field of `b`) in file
// order: the state's, then each room's, noun's and creature's.
template <typename A, typename B, typename Visit>
void PairLines(const auto& lines, A& a, B& b, Visit&& visit) {
  saved::ForEachLine(lines, [&](const auto& line) { visit(line, a.*line.member, b.*line.member); });
}

template <typename Saved, typename Visit>
void EachSavedRecord(Saved& saved, Visit&& visit) {
  for (std::size_t i = 0; i < saved.Rooms.size(); ++i)
    visit(saved::kRoomLines, saved.Rooms[i], RoomAt(static_cast<int>(2 + i)));
  for (std::size_t i = 0; i < saved.Nouns.size(); ++i)
    visit(saved::kNounLines, saved.Nouns[i], NounAt(static_cast<int>(200 + i)));
  for (std::size_t i = 0; i < saved.Creatures.size(); ++i)
    visit(saved::kCreatureLines, saved.Creatures[i], CreatureAt(static_cast<int>(300 + i)));
}

// Every line of the file after the identity, with the field it holds.
template <typename Saved, typename Visit>
void EachLine(Saved& saved, Visit&& visit) {
  const auto each = [&](const auto& lines, auto& owner) {
    saved::ForEachLine(lines, [&](const auto& line) {
      saved::ForEachElement(owner.*line.member, [&](auto& value) { visit(line, value); });
    });
  };
  each(saved::kStateLines, saved.World);
  for (auto& room : saved.Rooms) each(saved::kRoomLines, room);
  for (auto& noun : saved.Nouns) each(saved::kNounLines, noun);
  for (auto& creature : saved.Creatures) each(saved::kCreatureLines, creature);
}

void SizeRecords(SavedGame& saved) {
  saved.Rooms.resize(static_cast<std::size_t>(saved::SavedRooms()));
  saved.Nouns.resize(static_cast<std::size_t>(saved::SavedNouns()));
  saved.Creatures.resize(static_cast<std::size_t>(saved::SavedCreatures()));
}

// The location of thing n in the saved game; 0 when n is no thing.
int16 SavedLocation(const SavedGame& saved, int n) {
  if (IsNoun(n)) return saved.Nouns[static_cast<std::size_t>(n - 200)].Location;
  if (IsCreature(n)) return saved.Creatures[static_cast<std::size_t>(n - 300)].Location;
  return kNowhere;
}

// A thing inside itself, at any depth: play cannot make one, and the
// things in it could never be reached again.
bool HasContainmentLoop(const SavedGame& saved) {
  const int things = static_cast<int>(saved.Nouns.size() + saved.Creatures.size());
  const auto walk = [&](int first) {
    int at = first;
    for (int steps = 0; steps <= things; ++steps) {
      at = SavedLocation(saved, at);
      if (!IsThing(at)) return false;
      if (at == first) return true;
    }
    return true;  // a loop that does not pass through `first`
  };
  for (int n = 200; n < 200 + static_cast<int>(saved.Nouns.size()); ++n)
    if (walk(n)) return true;
  for (int c = 300; c < 300 + static_cast<int>(saved.Creatures.size()); ++c)
    if (walk(c)) return true;
  return false;
}

}  // namespace

bool operator==(const SavedGame& a, const SavedGame& b) {
  if (!(a.Identity == b.Identity) || a.DescriptionLines != b.DescriptionLines ||
      a.Rooms.size() != b.Rooms.size() || a.Nouns.size() != b.Nouns.size() ||
      a.Creatures.size() != b.Creatures.size())
    return false;
  bool equal = true;
  const auto compare = [&](const auto& lines, const auto& x, const auto& y) {
    PairLines(lines, x, y, [&](const auto&, const auto& u, const auto& v) { equal = equal && u == v; });
  };
  compare(saved::kStateLines, a.World, b.World);
  for (std::size_t i = 0; i < a.Rooms.size(); ++i) compare(saved::kRoomLines, a.Rooms[i], b.Rooms[i]);
  for (std::size_t i = 0; i < a.Nouns.size(); ++i) compare(saved::kNounLines, a.Nouns[i], b.Nouns[i]);
  for (std::size_t i = 0; i < a.Creatures.size(); ++i)
    compare(saved::kCreatureLines, a.Creatures[i], b.Creatures[i]);
  return equal;
}

GameIdentity LoadedGameIdentity() {
  return {Session().BaseName + ".DAT", DescriptionFile().RecordCount()};
}

int SavedGameLineCount() {
  return saved::kIdentityLines + saved::LinesOf(saved::kStateLines) +
         saved::SavedRooms() * saved::LinesOf(saved::kRoomLines) +
         saved::SavedNouns() * saved::LinesOf(saved::kNounLines) +
         saved::SavedCreatures() * saved::LinesOf(saved::kCreatureLines);
}

SavedGame CaptureSavedGame(const GameIdentity& game) {
  SavedGame saved;
  saved.Identity = game.Identity;
  saved.DescriptionLines = game.DescriptionLines;
  const auto copy = [](auto&, auto& to, const auto& from) { to = from; };
  PairLines(saved::kStateLines, saved.World, State(), copy);
  SizeRecords(saved);
  EachSavedRecord(saved, [&](const auto& lines, auto& record, const auto* world) {
    if (world != nullptr) PairLines(lines, record, *world, copy);
  });
  return saved;
}

std::string SavedGameText(const SavedGame& saved) {
  LineWriter out;
  out.Text(saved.Identity);
  out.Number(saved.DescriptionLines);
  EachLine(saved, [&](const auto& line, const auto& value) { out.Put(line, value); });
  return out.bytes;
}

ReadResult ReadSavedGameText(std::string_view bytes, const GameIdentity& game) {
  ReadResult result;
  LineReader in(bytes);
  SavedGame& saved = result.game;

  auto identity = in.NextLine();
  if (!identity) return result;
  saved.Identity = *identity;
  // Both sides cut to the 22 characters that the line can hold, so a long
  // game name still matches its own saved games.
  if (!(saved.Identity == ShortText(game.Identity))) {
    result.verdict = SavedGameVerdict::OtherGame;
    result.otherIdentity = saved.Identity.str();
    return result;
  }
  constexpr std::int64_t kEighteenNines = 999'999'999'999'999'999;
  auto lines = in.Decimal(-kEighteenNines, kEighteenNines);
  if (!lines) return result;
  if (*lines != game.DescriptionLines) {
    result.verdict = SavedGameVerdict::ChangedDescriptions;
    return result;
  }
  saved.DescriptionLines = *lines;
  if (in.LineCount() != static_cast<std::size_t>(SavedGameLineCount())) return result;

  SizeRecords(saved);
  EachLine(saved, [&](const auto& line, auto& value) { in.Get(line, value); });
  if (!in.Damaged() && in.AllRead() && !HasContainmentLoop(saved))
    result.verdict = SavedGameVerdict::Good;
  return result;
}

void ApplySavedGame(const SavedGame& saved) {
  // The whole world changes at once: UNDO takes the restore back whole.
  KeepAllRecords();
  const auto copy = [](auto&, auto& to, const auto& from) { to = from; };
  PairLines(saved::kStateLines, State(), saved.World, copy);
  State().RestoreCount = Add16(saved.World.RestoreCount, 1);
  EachSavedRecord(saved, [&](const auto& lines, const auto& record, auto* world) {
    if (world != nullptr) PairLines(lines, *world, record, copy);
  });
}

}  // namespace plyx

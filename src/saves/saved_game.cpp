#include "saves/saved_game.h"

#include <cstdint>
#include <optional>

#include "database/game_name.h"
#include "database/loader.h"
#include "database/text.h"

namespace plyx {
namespace {

int LastRoom() { return State().MaxRoom < kMaxRoomLimit ? State().MaxRoom : kMaxRoomLimit; }
int LastNoun() { return State().MaxNoun < kMaxNounLimit ? State().MaxNoun : kMaxNounLimit; }
int LastCreature() {
  return State().MaxCreature < kMaxCreatureLimit ? State().MaxCreature : kMaxCreatureLimit;
}
int RoomCount() { return LastRoom() >= 2 ? LastRoom() - 1 : 0; }
int NounCount() { return LastNoun() >= 200 ? LastNoun() - 199 : 0; }
int CreatureCount() { return LastCreature() >= 300 ? LastCreature() - 299 : 0; }

// The file's lines, written one after the other.
class LineWriter {
 public:
  void Number(std::int64_t value) { Line(std::to_string(value)); }
  void Word(bool value, std::string_view yes, std::string_view no) { Line(value ? yes : no); }
  // A text line never holds a line end of its own, which would shift every
  // line after it.
  void Text(std::string_view text) {
    std::string line(text);
    for (char& c : line)
      if (c == '\r' || c == '\n') c = ' ';
    Line(line);
  }
  std::string bytes;

 private:
  void Line(std::string_view line) {
    bytes += line;
    bytes += "\r\n";
  }
};

// The file's lines, read one after the other; the first fault makes the
// whole file damaged.
class LineReader {
 public:
  explicit LineReader(std::string_view bytes) {
    std::size_t start = 0;
    while (start < bytes.size()) {
      std::size_t end = bytes.find('\n', start);
      if (end == std::string_view::npos) end = bytes.size();
      std::string_view line = bytes.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      lines_.push_back(line);
      start = end + 1;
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
  void Number(int16& field, std::int64_t low = INT16_MIN, std::int64_t high = INT16_MAX) {
    if (auto value = Decimal(low, high)) field = static_cast<int16>(*value);
  }
  void Place(int16& field) {
    int16 value = 0;
    Number(value);
    if (!damaged_ && !IsPlace(value)) damaged_ = true;
    field = value;
  }
  void Word(bool& field, std::string_view yes, std::string_view no) {
    auto line = NextLine();
    if (!line) return;
    if (*line == yes) {
      field = true;
    } else if (*line == no) {
      field = false;
    } else {
      damaged_ = true;
    }
  }
  void Text(ShortText& field) {
    if (auto line = NextLine()) field = *line;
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

}  // namespace

GameIdentity LoadedGameIdentity() { return {BaseName + ".DAT", DescriptionFile().RecordCount()}; }

int SavedGameLineCount() { return 321 + 14 * RoomCount() + 8 * NounCount() + 5 * CreatureCount(); }

SavedGame CaptureSavedGame(const GameIdentity& game) {
  const WorldState& state = State();
  SavedGame saved;
  saved.Identity = game.Identity;
  saved.DescriptionLines = game.DescriptionLines;
  saved.MoveCount = state.MoveCount;
  saved.SaveCount = state.SaveCount;
  saved.RestoreCount = state.RestoreCount;
  saved.BonusScore = state.BonusScore;
  saved.TreasureRoom = state.TreasureRoom;
  saved.MaxScore = state.MaxScore;
  saved.LifeNumber = state.LifeNumber;
  saved.CarriedCount = state.CarriedCount;
  saved.WornCount = state.WornCount;
  saved.Verbose = state.Verbose;
  saved.CurrentRoom = state.CurrentRoom;
  saved.Flags = state.Flags;
  saved.Counters = state.Counters;
  saved.Variables = state.Variables;
  for (int n = 2; n <= LastRoom(); ++n) {
    SavedRoom& room = saved.Rooms.emplace_back();
    if (const RoomRecord* record = RoomAt(n)) {
      room.Seen = record->Seen;
      room.ContentsCount = record->ContentsCount;
      room.Exits = record->Exits;
    }
  }
  for (int n = 200; n <= LastNoun(); ++n) {
    SavedNoun& noun = saved.Nouns.emplace_back();
    if (const NounRecord* record = NounAt(n)) {
      noun.IsOpen = record->IsOpen;
      noun.IsOn = record->IsOn;
      noun.IsLocked = record->IsLocked;
      noun.CanShoot = record->CanShoot;
      noun.Shots = record->Shots;
      noun.Location = record->Location;
      noun.ContentsCount = record->ContentsCount;
      noun.Position = record->Position;
    }
  }
  for (int n = 300; n <= LastCreature(); ++n) {
    SavedCreature& creature = saved.Creatures.emplace_back();
    if (const CreatureRecord* record = CreatureAt(n)) {
      creature.Location = record->Location;
      creature.ContentsCount = record->ContentsCount;
      creature.TimesAttacked = record->TimesAttacked;
      creature.TurnsWaited = record->TurnsWaited;
      creature.Follows = record->Follows;
    }
  }
  return saved;
}

std::string SavedGameText(const SavedGame& saved) {
  LineWriter out;
  out.Text(saved.Identity);
  out.Number(saved.DescriptionLines);
  for (int16 value : {saved.MoveCount, saved.SaveCount, saved.RestoreCount, saved.BonusScore,
                      saved.TreasureRoom, saved.MaxScore, saved.LifeNumber, saved.CarriedCount,
                      saved.WornCount})
    out.Number(value);
  out.Word(saved.Verbose, "verbose", "brief");
  out.Number(saved.CurrentRoom);
  for (bool flag : saved.Flags) out.Word(flag, "TRUE", "FALSE");
  for (int16 counter : saved.Counters) out.Number(counter);
  for (int16 variable : saved.Variables) out.Number(variable);
  for (const SavedRoom& room : saved.Rooms) {
    out.Word(room.Seen, "has", "has not");
    out.Number(room.ContentsCount);
    for (int16 exit : room.Exits) out.Number(exit);
  }
  for (const SavedNoun& noun : saved.Nouns) {
    out.Word(noun.IsOpen, "open", "closed");
    out.Word(noun.IsOn, "on", "off");
    out.Word(noun.IsLocked, "locked", "unlocked");
    out.Word(noun.CanShoot, "can_shoot", "cant_shoot");
    out.Number(noun.Shots);
    out.Number(noun.Location);
    out.Number(noun.ContentsCount);
    out.Text(noun.Position);
  }
  for (const SavedCreature& creature : saved.Creatures) {
    out.Number(creature.Location);
    out.Number(creature.ContentsCount);
    out.Number(creature.TimesAttacked);
    out.Number(creature.TurnsWaited);
    out.Word(creature.Follows, "TRUE", "FALSE");
  }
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

  for (int16* field : {&saved.MoveCount, &saved.SaveCount, &saved.RestoreCount,
                       &saved.BonusScore, &saved.TreasureRoom, &saved.MaxScore,
                       &saved.LifeNumber, &saved.CarriedCount, &saved.WornCount})
    in.Number(*field);
  in.Word(saved.Verbose, "verbose", "brief");
  in.Number(saved.CurrentRoom, 2, LastRoom());
  for (bool& flag : saved.Flags) in.Word(flag, "TRUE", "FALSE");
  for (int16& counter : saved.Counters) in.Number(counter);
  for (int16& variable : saved.Variables) in.Number(variable);
  saved.Rooms.resize(static_cast<std::size_t>(RoomCount()));
  for (SavedRoom& room : saved.Rooms) {
    in.Word(room.Seen, "has", "has not");
    in.Number(room.ContentsCount);
    for (int16& exit : room.Exits) in.Number(exit);
  }
  saved.Nouns.resize(static_cast<std::size_t>(NounCount()));
  for (SavedNoun& noun : saved.Nouns) {
    in.Word(noun.IsOpen, "open", "closed");
    in.Word(noun.IsOn, "on", "off");
    in.Word(noun.IsLocked, "locked", "unlocked");
    in.Word(noun.CanShoot, "can_shoot", "cant_shoot");
    in.Number(noun.Shots);
    in.Place(noun.Location);
    in.Number(noun.ContentsCount);
    in.Text(noun.Position);
  }
  saved.Creatures.resize(static_cast<std::size_t>(CreatureCount()));
  for (SavedCreature& creature : saved.Creatures) {
    in.Place(creature.Location);
    in.Number(creature.ContentsCount);
    in.Number(creature.TimesAttacked);
    in.Number(creature.TurnsWaited);
    in.Word(creature.Follows, "TRUE", "FALSE");
  }
  if (!in.Damaged() && in.AllRead()) result.verdict = SavedGameVerdict::Good;
  return result;
}

void ApplySavedGame(const SavedGame& saved) {
  WorldState& state = State();
  state.MoveCount = saved.MoveCount;
  state.SaveCount = saved.SaveCount;
  state.RestoreCount = Add16(saved.RestoreCount, 1);
  state.BonusScore = saved.BonusScore;
  state.TreasureRoom = saved.TreasureRoom;
  state.MaxScore = saved.MaxScore;
  state.LifeNumber = saved.LifeNumber;
  state.CarriedCount = saved.CarriedCount;
  state.WornCount = saved.WornCount;
  state.Verbose = saved.Verbose;
  state.CurrentRoom = saved.CurrentRoom;
  state.Flags = saved.Flags;
  state.Counters = saved.Counters;
  state.Variables = saved.Variables;
  for (std::size_t i = 0; i < saved.Rooms.size(); ++i) {
    if (RoomRecord* record = RoomAt(static_cast<int>(2 + i))) {
      record->Seen = saved.Rooms[i].Seen;
      record->ContentsCount = saved.Rooms[i].ContentsCount;
      record->Exits = saved.Rooms[i].Exits;
    }
  }
  for (std::size_t i = 0; i < saved.Nouns.size(); ++i) {
    if (NounRecord* record = NounAt(static_cast<int>(200 + i))) {
      const SavedNoun& noun = saved.Nouns[i];
      record->IsOpen = noun.IsOpen;
      record->IsOn = noun.IsOn;
      record->IsLocked = noun.IsLocked;
      record->CanShoot = noun.CanShoot;
      record->Shots = noun.Shots;
      record->Location = noun.Location;
      record->ContentsCount = noun.ContentsCount;
      record->Position = noun.Position;
    }
  }
  for (std::size_t i = 0; i < saved.Creatures.size(); ++i) {
    if (CreatureRecord* record = CreatureAt(static_cast<int>(300 + i))) {
      const SavedCreature& creature = saved.Creatures[i];
      record->Location = creature.Location;
      record->ContentsCount = creature.ContentsCount;
      record->TimesAttacked = creature.TimesAttacked;
      record->TurnsWaited = creature.TurnsWaited;
      record->Follows = creature.Follows;
    }
  }
}

}  // namespace plyx

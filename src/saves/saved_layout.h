// The saved-game file's layout, written once: which field of the world
// each line holds, in file order, and how the line spells it. Capture,
// write, read, apply, the comparison and the line count all walk these
// lists, so a line added here is added everywhere.
#pragma once
#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "database/records.h"
#include "database/world.h"

namespace plyx::saved {

// How a line reads. A Word line is true exactly when it is the true word
// (any other text reads as false); a Room must be a room of the game; a
// Place may name nothing, which means nowhere, as in a game file.
enum class LineKind { Number, Room, Place, Word, Text };

template <typename Owner, typename Value>
struct Line {
  using OwnerType = Owner;
  using ValueType = Value;
  Value Owner::*member;
  LineKind kind;
  std::string_view yes{};  // the words of a Word line
  std::string_view no{};
};

template <typename Owner, typename Value>
constexpr Line<Owner, Value> Number(Value Owner::*member) {
  return {member, LineKind::Number};
}
template <typename Owner>
constexpr Line<Owner, int16> Room(int16 Owner::*member) {
  return {member, LineKind::Room};
}
template <typename Owner>
constexpr Line<Owner, int16> Place(int16 Owner::*member) {
  return {member, LineKind::Place};
}
template <typename Owner, typename Value>
constexpr Line<Owner, Value> Word(Value Owner::*member, std::string_view yes, std::string_view no) {
  return {member, LineKind::Word, yes, no};
}
template <typename Owner>
constexpr Line<Owner, ShortText> Text(ShortText Owner::*member) {
  return {member, LineKind::Text};
}

// The two identity lines come first: the game's name with ".DAT" and the
// number of line records of its description file.
inline constexpr int kIdentityLines = 2;

// Then the game's state, once.
inline constexpr auto kStateLines = std::make_tuple(
    Number(&WorldState::MoveCount), Number(&WorldState::SaveCount),
    Number(&WorldState::RestoreCount), Number(&WorldState::BonusScore),
    Number(&WorldState::TreasureRoom), Number(&WorldState::MaxScore),
    Number(&WorldState::LifeNumber), Number(&WorldState::CarriedCount),
    Number(&WorldState::WornCount), Word(&WorldState::Verbose, "verbose", "brief"),
    Room(&WorldState::CurrentRoom), Word(&WorldState::Flags, "TRUE", "FALSE"),
    Number(&WorldState::Counters), Number(&WorldState::Variables));

// Then each room 2 .. MaxRoom, each noun 200 .. MaxNoun and each creature
// 300 .. MaxCreature, in number order.
inline constexpr auto kRoomLines =
    std::make_tuple(Word(&RoomRecord::Seen, "has", "has not"), Number(&RoomRecord::ContentsCount),
                    Number(&RoomRecord::Exits));
inline constexpr auto kNounLines = std::make_tuple(
    Word(&NounRecord::IsOpen, "open", "closed"), Word(&NounRecord::IsOn, "on", "off"),
    Word(&NounRecord::IsLocked, "locked", "unlocked"),
    Word(&NounRecord::CanShoot, "can_shoot", "cant_shoot"), Number(&NounRecord::Shots),
    Place(&NounRecord::Location), Number(&NounRecord::ContentsCount), Text(&NounRecord::Position));
inline constexpr auto kCreatureLines = std::make_tuple(
    Place(&CreatureRecord::Location), Number(&CreatureRecord::ContentsCount),
    Number(&CreatureRecord::TimesAttacked), Number(&CreatureRecord::TurnsWaited),
    Word(&CreatureRecord::Follows, "TRUE", "FALSE"));

// A field that is an array takes one line per element.
template <typename Value>
inline constexpr int kElements = 1;
template <typename T, std::size_t N>
inline constexpr int kElements<std::array<T, N>> = static_cast<int>(N);

template <typename Lines, typename Visit>
constexpr void ForEachLine(const Lines& lines, Visit&& visit) {
  std::apply([&](const auto&... line) { (visit(line), ...); }, lines);
}

template <typename Lines>
constexpr int LinesOf(const Lines& lines) {
  int count = 0;
  ForEachLine(lines, [&](const auto& line) {
    count += kElements<typename std::remove_cvref_t<decltype(line)>::ValueType>;
  });
  return count;
}

// The value of one line, or each element of an array field in turn.
template <typename Value>
struct IsArrayField : std::false_type {};
template <typename T, std::size_t N>
struct IsArrayField<std::array<T, N>> : std::true_type {};

template <typename Value, typename Visit>
void ForEachElement(Value& value, Visit&& visit) {
  if constexpr (IsArrayField<std::remove_const_t<Value>>::value) {
    for (auto& element : value) visit(element);
  } else {
    visit(value);
  }
}

// The records the file holds, for the current game's maxima.
inline int SavedRooms() {
  const int last = State().MaxRoom < kMaxRoomLimit ? State().MaxRoom : kMaxRoomLimit;
  return last >= 2 ? last - 1 : 0;
}
inline int SavedNouns() {
  const int last = State().MaxNoun < kMaxNounLimit ? State().MaxNoun : kMaxNounLimit;
  return last >= 200 ? last - 199 : 0;
}
inline int SavedCreatures() {
  const int last = State().MaxCreature < kMaxCreatureLimit ? State().MaxCreature : kMaxCreatureLimit;
  return last >= 300 ? last - 299 : 0;
}

// The number (from 1) of the line that holds element `element` of a field
// of the game's state (number 0) or of room, noun or creature `number`;
// 0 when the file holds no such line.
template <typename Owner, typename Value>
int LineOf(Value Owner::*member, int number = 0, int element = 0) {
  int first = kIdentityLines + 1;
  int records = 1;
  const auto find = [&](const auto& lines) {
    int at = 0, found = 0;
    ForEachLine(lines, [&](const auto& line) {
      if constexpr (std::is_same_v<decltype(line.member), Value Owner::*>)
        if (found == 0 && line.member == member && element >= 0 && element < kElements<Value>)
          found = at + element + 1;
      at += kElements<typename std::remove_cvref_t<decltype(line)>::ValueType>;
    });
    return std::pair{found, at};
  };
  const int stateLines = LinesOf(kStateLines);
  const int roomLines = LinesOf(kRoomLines), nounLines = LinesOf(kNounLines);
  std::pair<int, int> found{0, 0};
  if constexpr (std::is_same_v<Owner, WorldState>) {
    found = find(kStateLines);
    number = 0;
  } else if constexpr (std::is_same_v<Owner, RoomRecord>) {
    first += stateLines;
    records = SavedRooms();
    number -= 2;
    found = find(kRoomLines);
  } else if constexpr (std::is_same_v<Owner, NounRecord>) {
    first += stateLines + SavedRooms() * roomLines;
    records = SavedNouns();
    number -= 200;
    found = find(kNounLines);
  } else {
    static_assert(std::is_same_v<Owner, CreatureRecord>);
    first += stateLines + SavedRooms() * roomLines + SavedNouns() * nounLines;
    records = SavedCreatures();
    number -= 300;
    found = find(kCreatureLines);
  }
  if (found.first == 0 || number < 0 || number >= records) return 0;
  return first + number * found.second + found.first - 1;
}

}  // namespace plyx::saved

// One table of fields per record: name, byte offset, width (from the
// field's type), whether play changes it, and how a game source writes
// it. The records' decoding and encoding, the game writer's keywords, the
// inspector's source, the damaged-games test and the state that UNDO keeps
// all read these tables; a field is described nowhere else.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "database/records.h"

namespace plyx {

// How a game source gives a field (the game writer's keyword and the
// inspector's line): a yes/no flag, a number, a number that names a room,
// a noun or any place (a label may stand for it), a text, one word, or a
// list of words. Own: a rule of its own, beside the table (the exits, the
// light, the contents count, the synonyms, plural and gender, the
// commands' words and tokens).
enum class SourceForm : std::uint8_t { Own, Flag, Number, Room, Noun, Place, Text, Word, List };

// The bytes a value takes in a record.
template <typename Value>
inline constexpr std::size_t kFieldWidth = 0;
template <>
inline constexpr std::size_t kFieldWidth<int16> = 2;
template <>
inline constexpr std::size_t kFieldWidth<bool> = 1;
template <>
inline constexpr std::size_t kFieldWidth<std::uint8_t> = 1;
template <std::size_t N>
inline constexpr std::size_t kFieldWidth<BoundedText<N>> = BoundedText<N>::kBytes;
template <std::size_t N>
inline constexpr std::size_t kFieldWidth<std::array<int16, N>> = 2 * N;

template <typename Value>
inline constexpr bool IsInt16Array = false;
template <std::size_t N>
inline constexpr bool IsInt16Array<std::array<int16, N>> = true;

template <typename Record, typename Value>
struct Field {
  using RecordType = Record;
  using ValueType = Value;
  static constexpr std::size_t kWidth = kFieldWidth<Value>;

  std::string_view name;
  std::size_t offset;
  Value Record::*member;
  bool changedByPlay;
  std::string_view keyword = {};  // lower case; empty for SourceForm::Own
  SourceForm form = SourceForm::Own;
  // For a small index into a table (Plural, Gender): the highest value
  // that means something, and what a higher byte reads as.
  std::uint8_t last = 255;
  std::uint8_t beyond = 0;
};

template <typename Record, typename Value>
constexpr Field<Record, Value> MakeField(std::string_view name, std::size_t offset,
                                         Value Record::*member, bool changedByPlay,
                                         std::string_view keyword = {},
                                         SourceForm form = SourceForm::Own, std::uint8_t last = 255,
                                         std::uint8_t beyond = 0) {
  return {name, offset, member, changedByPlay, keyword, form, last, beyond};
}

inline constexpr bool kPlay = true;    // changed by play
inline constexpr bool kFixed = false;  // as the game files give it, to the end

template <typename Record>
struct RecordFields;

template <>
struct RecordFields<RoomRecord> {
  using R = RoomRecord;
  static constexpr auto kAll = std::make_tuple(
      MakeField("Name", 0, &R::Name, kFixed, "name", SourceForm::Text),
      MakeField("LocalVerb", 31, &R::LocalVerb, kFixed, "localverb", SourceForm::Word),
      MakeField("LocalSynonyms", 54, &R::LocalSynonyms, kFixed, "localsynonyms", SourceForm::List),
      MakeField("Exits", 135, &R::Exits, kPlay),
      MakeField("SpecialRoom", 159, &R::SpecialRoom, kFixed, "specialroom", SourceForm::Room),
      MakeField("Seen", 161, &R::Seen, kPlay, "seen", SourceForm::Flag),
      MakeField("SpecialNoun", 162, &R::SpecialNoun, kFixed, "specialnoun", SourceForm::Noun),
      MakeField("LockedDoor", 164, &R::LockedDoor, kFixed, "lockeddoor", SourceForm::Flag),
      MakeField("ContentsCount", 165, &R::ContentsCount, kPlay),
      MakeField("Points", 167, &R::Points, kFixed, "points", SourceForm::Number),
      MakeField("Light", 169, &R::Light, kFixed),
      MakeField("EndsGame", 171, &R::EndsGame, kPlay, "endsgame", SourceForm::Flag),
      MakeField("WinsGame", 172, &R::WinsGame, kPlay, "winsgame", SourceForm::Flag),
      MakeField("KillsPlayer", 173, &R::KillsPlayer, kFixed, "killsplayer", SourceForm::Flag));
};

template <>
struct RecordFields<NounRecord> {
  using R = NounRecord;
  static constexpr auto kAll = std::make_tuple(
      MakeField("Name", 0, &R::Name, kFixed, "name", SourceForm::Word),
      MakeField("ShortDescription", 23, &R::ShortDescription, kFixed, "short", SourceForm::Text),
      MakeField("Adjective", 104, &R::Adjective, kFixed, "adjective", SourceForm::Word),
      // Anything but 0 is plural.
      MakeField("Plural", 127, &R::Plural, kFixed, {}, SourceForm::Own, 1, 1),
      MakeField("Position", 128, &R::Position, kPlay, "position", SourceForm::Text),
      MakeField("IsAnchor", 151, &R::IsAnchor, kPlay, "anchor", SourceForm::Flag),
      MakeField("AnchorNoun", 152, &R::AnchorNoun, kPlay, "anchornoun", SourceForm::Noun),
      MakeField("HasSynonyms", 154, &R::HasSynonyms, kFixed),
      MakeField("Synonyms", 155, &R::Synonyms, kFixed),
      MakeField("Location", 236, &R::Location, kPlay, "location", SourceForm::Place),
      MakeField("Weight", 238, &R::Weight, kFixed, "weight", SourceForm::Number),
      MakeField("Size", 240, &R::Size, kFixed, "size", SourceForm::Number),
      MakeField("Key", 242, &R::Key, kFixed, "key", SourceForm::Noun),
      MakeField("Pushable", 244, &R::Pushable, kFixed, "pushable", SourceForm::Flag),
      MakeField("Pullable", 245, &R::Pullable, kFixed, "pullable", SourceForm::Flag),
      MakeField("Turnable", 246, &R::Turnable, kFixed, "turnable", SourceForm::Flag),
      MakeField("Playable", 247, &R::Playable, kFixed, "playable", SourceForm::Flag),
      MakeField("Readable", 248, &R::Readable, kFixed, "readable", SourceForm::Flag),
      MakeField("IsOn", 249, &R::IsOn, kPlay, "on", SourceForm::Flag),
      MakeField("Openable", 250, &R::Openable, kFixed, "openable", SourceForm::Flag),
      MakeField("IsOpen", 251, &R::IsOpen, kPlay, "open", SourceForm::Flag),
      MakeField("Lockable", 252, &R::Lockable, kFixed, "lockable", SourceForm::Flag),
      MakeField("IsLocked", 253, &R::IsLocked, kPlay, "locked", SourceForm::Flag),
      MakeField("Edible", 254, &R::Edible, kFixed, "edible", SourceForm::Flag),
      MakeField("Wearable", 255, &R::Wearable, kFixed, "wearable", SourceForm::Flag),
      MakeField("Drinkable", 256, &R::Drinkable, kFixed, "drinkable", SourceForm::Flag),
      MakeField("Poisonous", 257, &R::Poisonous, kFixed, "poisonous", SourceForm::Flag),
      MakeField("Movable", 258, &R::Movable, kFixed, "movable", SourceForm::Flag),
      MakeField("LightSource", 259, &R::LightSource, kFixed, "lightsource", SourceForm::Flag),
      MakeField("CanShoot", 260, &R::CanShoot, kPlay, "canshoot", SourceForm::Flag),
      MakeField("Shots", 261, &R::Shots, kPlay, "shots", SourceForm::Number),
      MakeField("Points", 263, &R::Points, kFixed, "points", SourceForm::Number),
      MakeField("ContentsCount", 265, &R::ContentsCount, kPlay),
      MakeField("WinsWhenTaken", 267, &R::WinsWhenTaken, kFixed, "winswhentaken",
                SourceForm::Flag));
};

template <>
struct RecordFields<CreatureRecord> {
  using R = CreatureRecord;
  static constexpr auto kAll = std::make_tuple(
      MakeField("Name", 0, &R::Name, kFixed, "name", SourceForm::Word),
      MakeField("ShortDescription", 23, &R::ShortDescription, kFixed, "short", SourceForm::Text),
      MakeField("Adjective", 104, &R::Adjective, kFixed, "adjective", SourceForm::Word),
      MakeField("HasSynonyms", 127, &R::HasSynonyms, kFixed),
      MakeField("Synonyms", 128, &R::Synonyms, kFixed),
      MakeField("Follows", 209, &R::Follows, kPlay, "follows", SourceForm::Flag),
      MakeField("Location", 210, &R::Location, kPlay, "location", SourceForm::Place),
      MakeField("KillingWeapon", 212, &R::KillingWeapon, kFixed, "weapon", SourceForm::Noun),
      MakeField("Hostile", 214, &R::Hostile, kPlay, "hostile", SourceForm::Flag),
      MakeField("Points", 215, &R::Points, kFixed, "points", SourceForm::Number),
      MakeField("ContentsCount", 217, &R::ContentsCount, kPlay),
      MakeField("TimesAttacked", 219, &R::TimesAttacked, kPlay, "attacked", SourceForm::Number),
      MakeField("AttacksTolerated", 221, &R::AttacksTolerated, kFixed, "tolerates",
                SourceForm::Number),
      MakeField("Patience", 223, &R::Patience, kFixed, "patience", SourceForm::Number),
      MakeField("TurnsWaited", 225, &R::TurnsWaited, kPlay, "waited", SourceForm::Number),
      // Gender indexes three-entry tables: anything else is taken as "it".
      MakeField("Gender", 227, &R::Gender, kFixed, {}, SourceForm::Own, 2, 0));
};

template <>
struct RecordFields<CommandRecord> {
  using R = CommandRecord;
  static constexpr auto kAll = std::make_tuple(
      MakeField("VerbNumber", 0, &R::VerbNumber, kFixed), MakeField("Verb", 2, &R::Verb, kFixed),
      MakeField("Noun", 25, &R::Noun, kFixed), MakeField("Object", 48, &R::Object, kFixed),
      MakeField("Tokens", 71, &R::Tokens, kFixed));  // token k at 69 + 2k
};

// Calls visit(field) for every field of the record, in byte order.
template <typename Record, typename Visit>
constexpr void ForEachField(Visit&& visit) {
  std::apply([&](const auto&... field) { (visit(field), ...); }, RecordFields<Record>::kAll);
}

// The game source's keyword of a field; empty when a rule of its own
// writes it.
template <typename Record, typename Value>
constexpr std::string_view KeywordOf(Value Record::*member) {
  std::string_view keyword;
  ForEachField<Record>([&](const auto& field) {
    if constexpr (std::is_same_v<decltype(field.member), Value Record::*>)
      if (field.member == member) keyword = field.keyword;
  });
  return keyword;
}

namespace detail {
template <typename Record>
constexpr bool FieldsTileTheRecord() {
  std::size_t next = 0;
  bool tiled = true;
  ForEachField<Record>([&](const auto& field) {
    tiled = tiled && field.offset == next;
    next = field.offset + field.kWidth;
  });
  return tiled && next == Record::kSize;
}
}  // namespace detail

// Each table covers its record byte for byte, without a gap or overlap.
static_assert(detail::FieldsTileTheRecord<RoomRecord>());
static_assert(detail::FieldsTileTheRecord<NounRecord>());
static_assert(detail::FieldsTileTheRecord<CreatureRecord>());
static_assert(detail::FieldsTileTheRecord<CommandRecord>());

// The fields that play changes, as a tuple of the table's entries chosen
// at compile time: what UNDO and snapshots keep of a record. Every other
// field is as the game files gave it from loading to the end.
namespace detail {
template <typename Record, std::size_t I>
constexpr auto PlayFieldAt() {
  constexpr auto field = std::get<I>(RecordFields<Record>::kAll);
  if constexpr (field.changedByPlay)
    return std::make_tuple(field);
  else
    return std::tuple<>{};
}
template <typename Record, std::size_t... I>
constexpr auto PlayFieldsOf(std::index_sequence<I...>) {
  return std::tuple_cat(PlayFieldAt<Record, I>()...);
}
}  // namespace detail

template <typename Record>
inline constexpr auto kPlayFields = detail::PlayFieldsOf<Record>(
    std::make_index_sequence<std::tuple_size_v<decltype(RecordFields<Record>::kAll)>>{});

// Calls visit(field, value) for every field that play changes, with the
// record's value of it (const when the record is).
template <typename Record, typename Visit>
void ForEachPlayField(Record& record, Visit&& visit) {
  using Plain = std::remove_const_t<Record>;
  std::apply([&](const auto&... field) { (visit(field, record.*field.member), ...); },
             kPlayFields<Plain>);
}

// The values of the fields that play changes, in table order.
namespace detail {
template <typename Fields>
struct ValuesOf;
template <typename... Field>
struct ValuesOf<std::tuple<Field...>> {
  using type = std::tuple<typename Field::ValueType...>;
};
}  // namespace detail
template <typename Record>
using PlayState =
    typename detail::ValuesOf<std::remove_const_t<decltype(kPlayFields<Record>)>>::type;

template <typename Record>
PlayState<Record> PlayStateOf(const Record& record) {
  return std::apply(
      [&](const auto&... field) { return PlayState<Record>{record.*field.member...}; },
      kPlayFields<Record>);
}

namespace detail {
template <typename Record, std::size_t... I>
void PutPlayFields(Record& record, const PlayState<Record>& state, std::index_sequence<I...>) {
  ((record.*(std::get<I>(kPlayFields<Record>).member) = std::get<I>(state)), ...);
}
}  // namespace detail

template <typename Record>
void PutPlayState(Record& record, const PlayState<Record>& state) {
  detail::PutPlayFields(record, state,
                        std::make_index_sequence<std::tuple_size_v<PlayState<Record>>>{});
}

}  // namespace plyx

// The world: the global game state and the tables that the loader fills.
// Everything here is plain data; the operations over it live beside it
// (queries.h, verb_table.h) and in the subsystems above.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "database/int16.h"
#include "database/records.h"
#include "database/text.h"

namespace plyx {

// The first number of each kind of record; the limits are the highest a
// game may use.
constexpr int kFirstRoom = 2;
constexpr int kFirstNoun = 200;
constexpr int kFirstCreature = 300;
constexpr int kMaxRoomLimit = 199;
constexpr int kMaxNounLimit = 299;
constexpr int kMaxCreatureLimit = 399;
constexpr int kMaxCommandLimit = 400;
constexpr int kCommandKeys = 400;
constexpr int kVerbCount = 106;
constexpr int kLastVerb = 105;
constexpr int kQuestionCount = 25;
constexpr int kMessageCount = 250;
constexpr int kFlagCount = 256;
constexpr int kCounterCount = 26;
constexpr int kVariableCount = 26;

struct WorldState {
  int16 CurrentRoom = 0;
  int16 LastDescribedRoom = 1000;
  int16 StartRoom = 0;
  int16 TreasureRoom = 0;
  int16 ResurrectionRoom = 0;
  int16 MaxLives = 0;
  int16 MaxScore = 0;
  int16 MaxRoom = 0;
  int16 MaxNoun = 0;
  int16 MaxCreature = 0;
  int16 CommandCount = 0;
  bool HasCommands = false;
  // The current command still awaits the later meta-command passes and the
  // built-in verb.
  bool SentencePending = false;
  // The current command is the first of the game or of a comeback.
  bool FirstTurn = false;
  int16 CarriedCount = 0;
  int16 WornCount = 0;
  int16 BonusScore = 0;
  int16 MoveCount = 0;
  int16 LifeNumber = 1;
  int16 SaveCount = 0;
  int16 RestoreCount = 0;
  std::array<bool, kFlagCount> Flags{};
  std::array<int16, kCounterCount> Counters{};
  std::array<int16, kVariableCount> Variables{};
  bool PlayerDead = false;
  bool GameWon = false;
  bool GameEnded = false;
  bool Verbose = true;
  int16 LinesSincePause = 0;
  // The number last accepted by the number prompt and whether the last
  // question was answered right; not kept in saved games.
  int16 NumberAnswer = 0;
  bool AnswerCorrect = false;
  friend bool operator==(const WorldState&, const WorldState&) = default;
};

// The fixed tables of the game: records, description ranges, verbs,
// questions and the pronoun tables.
struct GameTables {
  // Records, allocated by the loader. Index by ObjectNumber through the
  // accessors below, never directly.
  std::array<std::unique_ptr<RoomRecord>, 200> Rooms;          // 2..199
  std::array<std::unique_ptr<NounRecord>, 400> Nouns;          // 200..299
  std::array<std::unique_ptr<CreatureRecord>, 400> Creatures;  // 300..399
  std::vector<CommandRecord> Commands;                         // command k is Commands[k - 1]

  std::array<DescriptionRange, 200> RoomDescription{};
  std::array<DescriptionRange, 200> RoomSpecial{};
  std::array<DescriptionRange, 300> HelpOrNounDescription{};  // rooms 2..199, nouns 200..299
  std::array<DescriptionRange, 300> NounPush{};
  std::array<DescriptionRange, 300> NounPull{};
  std::array<DescriptionRange, 300> NounTurn{};
  std::array<DescriptionRange, 300> NounPlay{};
  std::array<DescriptionRange, 300> NounText{};
  std::array<DescriptionRange, 400> CreatureDescription{};
  std::array<DescriptionRange, kMessageCount + 1> MessageText{};  // 1..250
  DescriptionRange IntroText{};

  std::array<ShortText, kVerbCount> VerbNames;
  std::array<LineText, kVerbCount> VerbSynonyms;
  int LastVerb = kLastVerb;

  std::array<int16, kCommandKeys> VerbFirstCommand{};
  std::array<int16, kCommandKeys> VerbLastCommand{};

  std::array<LineText, kQuestionCount + 1> Questions;  // 1..25
  std::array<LineText, kQuestionCount + 1> Answers;

  std::array<ShortText, 3> SubjectPronounCap;
  std::array<ShortText, 3> SubjectPronoun;
  std::array<ShortText, 3> ObjectPronoun;
  std::array<ShortText, 3> AngryVerb1;
  std::array<ShortText, 3> AngryVerb2;
  std::array<ShortText, 2> IsAre;
  std::array<ShortText, 2> ItThem;
};

namespace detail {
// Defined in world.cpp; reached through the functions below, which every
// turn calls thousands of times and so are inline.
extern WorldState g_state;
extern GameTables g_tables;
}  // namespace detail

// The one world of the running program.
inline WorldState& State() { return detail::g_state; }
inline GameTables& Tables() { return detail::g_tables; }
// Forget every record and table and give the state its initial values
// (used before loading, and by tests).
void ResetWorld();

inline bool IsRoom(int n) {
  return n >= kFirstRoom && n <= detail::g_state.MaxRoom && n <= kMaxRoomLimit;
}
inline bool IsNoun(int n) {
  return n >= kFirstNoun && n <= detail::g_state.MaxNoun && n <= kMaxNounLimit;
}
inline bool IsCreature(int n) {
  return n >= kFirstCreature && n <= detail::g_state.MaxCreature && n <= kMaxCreatureLimit;
}
// A noun or a creature of this game.
bool IsThing(int n);
// Where a noun or creature may be: nowhere, CARRIED, WORN, or a room,
// noun or creature of this game.
bool IsPlace(int n);

// Records by number; nullptr for a number that names no record.
inline RoomRecord* RoomAt(int n) { return IsRoom(n) ? detail::g_tables.Rooms[n].get() : nullptr; }
inline NounRecord* NounAt(int n) { return IsNoun(n) ? detail::g_tables.Nouns[n].get() : nullptr; }
inline CreatureRecord* CreatureAt(int n) {
  return IsCreature(n) ? detail::g_tables.Creatures[n].get() : nullptr;
}
CommandRecord* CommandAt(int k);

}  // namespace plyx

/*
 * Adds up the player's score and the other sums of the score report by walking the room, noun and
 * creature records. CurrentScore is the only sum kept between calls, and only while a SumsCached
 * object lives. It then compares the record change count and three world values with those of the
 * kept score, and walks the records again when one differs. PossibleScore and the two room counts
 * never use that cache.
 */
#include "database/score.h"

#include <cstdint>
#include <string_view>

#include "database/change_journal.h"
#include "database/queries.h"
#include "database/world.h"

namespace plyx {
namespace {

int g_cachedScopes = 0;
std::uint64_t g_cacheEpoch = 0;

// What the score reads besides the records.
struct ScoreKey {
  // Stands for the contents of all records: a counted write to one of them changes this number and
  // so makes the kept score stale.
  std::uint64_t changes;
  int16 room, bonus, treasure;
  friend bool operator==(const ScoreKey&, const ScoreKey&) = default;
};
struct CachedScore {
  bool valid = false;
  ScoreKey key{};
  int16 score = 0;
};
CachedScore g_score;

int16 WorkOutScore();

// The name of a record that stands for nothing.
constexpr std::string_view kNoName = "none";

// The smaller of the game's highest number and the table's limit, so the loops below stay within
// both.
int16 LastRoom() { return State().MaxRoom < kMaxRoomLimit ? State().MaxRoom : kMaxRoomLimit; }
int16 LastNoun() { return State().MaxNoun < kMaxNounLimit ? State().MaxNoun : kMaxNounLimit; }
int16 LastCreature() {
  return State().MaxCreature < kMaxCreatureLimit ? State().MaxCreature : kMaxCreatureLimit;
}

// Points the player holds or has brought to the treasure room (a treasure
// room of 0 or of no room scores nothing).
bool NounScores(int16 n) {
  // The places are alternatives, so a noun lying in the treasure room while the player stands
  // there still scores once.
  const int16 treasure = State().TreasureRoom;
  const int16 where = ResolveLocation(n);  // what IsPresent asks too
  return (IsRoom(treasure) && where == treasure) || where == kCarried || where == kWorn ||
         where == State().CurrentRoom;
}

}  // namespace

SumsCached::SumsCached() {
  // Scopes may nest: two open at once take the count to 2, but the epoch grows only for the outer
  // one.
  if (g_cachedScopes++ == 0) ++g_cacheEpoch;
}
SumsCached::~SumsCached() {
  // Closing the outermost scope drops the score, so the next scope works it out anew even if its
  // key would match.
  if (--g_cachedScopes == 0) g_score.valid = false;
}
bool SumsAreCached() { return g_cachedScopes > 0; }
std::uint64_t SumsCacheEpoch() { return g_cacheEpoch; }

int16 CurrentScore() {
  if (!SumsAreCached()) return WorkOutScore();
  const WorldState& s = State();
  const ScoreKey key{RecordChangeCount(), s.CurrentRoom, s.BonusScore, s.TreasureRoom};
  if (!g_score.valid || !(g_score.key == key)) g_score = {true, key, WorkOutScore()};
  return g_score.score;
}

namespace {
int16 WorkOutScore() {
  int16 score = State().BonusScore;
  // Rooms start at 2 because locations 0 and 1 mean nowhere and carried.
  for (int16 r = 2; r <= LastRoom(); ++r)
    if (const RoomRecord* room = RoomAt(r); room && room->Seen) score = Add16(score, room->Points);
  for (int16 n = 200; n <= LastNoun(); ++n)
    // A thing of no points adds nothing wherever it is: not looked for.
    if (const NounRecord* noun = NounAt(n); noun && noun->Points != 0 && NounScores(n))
      score = Add16(score, noun->Points);
  for (int16 c = 300; c <= LastCreature(); ++c)
    if (const CreatureRecord* creature = CreatureAt(c);
        creature && creature->Points != 0 && IsPresent(c))
      score = Add16(score, creature->Points);
  return score;
}
}  // namespace

int16 PossibleScore() {
  // A maximum set by the game is returned as it is, without looking at any record.
  if (State().MaxScore > 0) return State().MaxScore;
  int16 possible = 0;
  for (int16 r = 2; r <= LastRoom(); ++r)
    if (const RoomRecord* room = RoomAt(r); room && room->Name != kNoName)
      possible = Add16(possible, room->Points);
  for (int16 n = 200; n <= LastNoun(); ++n)
    if (const NounRecord* noun = NounAt(n); noun && noun->Name != kNoName)
      possible = Add16(possible, noun->Points);
  for (int16 c = 300; c <= LastCreature(); ++c)
    if (const CreatureRecord* creature = CreatureAt(c); creature && creature->Name != kNoName)
      possible = Add16(possible, creature->Points);
  return possible;
}

int16 VisitedRoomCount() {
  int16 visited = 0;
  for (int16 r = 2; r <= LastRoom(); ++r)
    if (const RoomRecord* room = RoomAt(r); room && room->Seen) visited = Add16(visited, 1);
  return visited;
}

int16 RealRoomCount() {
  int16 real = 0;
  for (int16 r = 2; r <= LastRoom(); ++r)
    if (const RoomRecord* room = RoomAt(r); room && room->Name != kNoName) real = Add16(real, 1);
  return real;
}

}  // namespace plyx

#include "database/queries.h"

#include <cstdint>

#include "database/change_journal.h"
#include "database/record_ranges.h"
#include "database/score.h"
#include "database/world.h"

namespace plyx {
namespace {

// Every chain of holders that does not loop passes through each noun and
// creature at most once, so it ends within this many steps; a longer
// climb can only be a loop (a noun inside itself, directly or through
// others), which the game files and some actions can produce.
constexpr int kChainLimit = (kMaxNounLimit - 200 + 1) + (kMaxCreatureLimit - 300 + 1) + 1;

constexpr std::string_view kNoPosition = "none";
constexpr std::string_view kNoAdjective = "NO_ADJ";

// A noun or creature with a record (a game file may leave numbers unused).
bool HasThingRecord(int16 n) { return NounAt(n) != nullptr || CreatureAt(n) != nullptr; }

bool IsOpenNoun(int16 n) {
  const NounRecord* noun = NounAt(n);
  return noun != nullptr && noun->IsOpen;
}

// The count field of a place; nullptr when the place has no count.
int16* CountOf(int16 place) {
  if (place == kWorn) return &State().WornCount;
  if (place == kCarried) return &State().CarriedCount;
  if (RoomRecord* room = RoomAt(place)) return &room->ContentsCount;
  if (NounRecord* noun = NounAt(place)) return &noun->ContentsCount;
  if (CreatureRecord* creature = CreatureAt(place)) return &creature->ContentsCount;
  return nullptr;
}

const ShortText* AdjectiveField(int16 thing) {
  if (const NounRecord* noun = NounAt(thing)) return &noun->Adjective;
  if (const CreatureRecord* creature = CreatureAt(thing)) return &creature->Adjective;
  return nullptr;
}

template <typename Field>
int16 SumOverCarried(Field field) {
  int16 sum = 0;
  for (int16 n : Nouns()) {
    const NounRecord* noun = NounAt(n);
    if (noun != nullptr && TopLocation(n) == kCarried)
      sum = Add16(sum, field(*noun));
  }
  return sum;
}

}  // namespace

int16 DirectLocation(int16 thing) {
  if (const NounRecord* noun = NounAt(thing)) return noun->Location;
  if (const CreatureRecord* creature = CreatureAt(thing)) return creature->Location;
  return 0;
}

int16 ResolveLocation(int16 thing) {
  if (!HasThingRecord(thing)) return 0;
  int16 location = DirectLocation(thing);
  for (int steps = 0; IsOpenNoun(location); ++steps) {
    if (steps == kChainLimit) return 0;
    location = DirectLocation(location);
  }
  return location;
}

bool IsPresent(int16 thing) {
  const int16 where = ResolveLocation(thing);
  return where == kCarried || where == kWorn || where == State().CurrentRoom;
}

int16 TopLocation(int16 place) {
  // Climbing one holder at a time reaches the same top as passing through
  // open containers first: every noun and creature is climbed either way.
  for (int steps = 0; place >= kFirstNoun && place != kWorn; ++steps) {
    if (steps == kChainLimit) return 0;
    place = DirectLocation(place);
  }
  return place;
}

int16 CarriedWeight() {
  const auto weigh = [] { return SumOverCarried([](const NounRecord& noun) { return noun.Weight; }); };
  if (!SumsAreCached()) return weigh();
  // The load depends on where the nouns are, and nothing else that changes.
  static std::uint64_t epoch = 0, changes = 0;
  static int16 weight = 0;
  if (epoch != SumsCacheEpoch() || changes != RecordChangeCount()) {
    epoch = SumsCacheEpoch();
    changes = RecordChangeCount();
    weight = weigh();
  }
  return weight;
}

int16 CarriedSize() {
  return SumOverCarried([](const NounRecord& noun) { return noun.Size; });
}

void AdjustCount(int16 place, int16 delta) {
  if (int16* count = CountOf(place)) Change(*count, Add16(*count, delta));
}

int16 CountAt(int16 place) {
  const int16* count = CountOf(place);
  return count != nullptr ? *count : 0;
}

void MoveThing(int16 thing, int16 dest) {
  if (NounRecord* noun = NounAt(thing)) {
    AdjustCount(noun->Location, -1);
    Change(noun->Location, dest);
    ClearPosition(thing);
    if (dest != 0) AdjustCount(dest, 1);
  } else if (CreatureRecord* creature = CreatureAt(thing)) {
    Change(creature->Location, dest);
  }
}

void ClearPosition(int16 noun) {
  NounRecord* record = NounAt(noun);
  if (record == nullptr) return;
  Change(record->Position, kNoPosition);
  if (!record->IsAnchor) return;
  for (int16 n : Nouns()) {
    NounRecord* other = NounAt(n);
    if (other != nullptr && other->AnchorNoun == noun) {
      Change(other->AnchorNoun, 0);
      Change(other->Position, kNoPosition);
    }
  }
  Change(record->IsAnchor, false);
}

void MoveFollowers(int16 from, int16 to) {
  for (int16 c : Creatures()) {
    CreatureRecord* creature = CreatureAt(c);
    if (creature != nullptr && creature->Location == from && creature->Follows)
      Change(creature->Location, to);
  }
}

bool WouldContainItself(int16 thing, int16 dest) {
  if (!HasThingRecord(thing)) return false;
  for (int steps = 0; steps <= kChainLimit; ++steps) {
    if (dest == thing) return true;
    if (!HasThingRecord(dest)) return false;
    dest = DirectLocation(dest);
  }
  return false;  // dest sits in a loop of its own that does not hold thing
}

int16 OppositeDirection(int16 direction) {
  // Exit pairs: north/south, east/west, northeast/southwest,
  // northwest/southeast, up/down, enter/exit.
  constexpr int16 kOpposite[kDirectionCount] = {1, 0, 3, 2, 7, 6, 5, 4, 9, 8, 11, 10};
  if (direction < 0 || direction >= kDirectionCount) return 0;
  return kOpposite[direction];
}

std::string_view IsAreOf(int16 thing) {
  const NounRecord* noun = NounAt(thing);
  return noun != nullptr && noun->Plural != 0 ? "are" : "is";
}

std::string_view ItThemOf(int16 thing) {
  const NounRecord* noun = NounAt(thing);
  return noun != nullptr && noun->Plural != 0 ? "them" : "it";
}

std::string AdjectiveOf(int16 thing) {
  const ShortText* adjective = AdjectiveField(thing);
  // "NO_ADJ" is the game files' mark for "no adjective": it is never shown.
  if (adjective == nullptr || *adjective == kNoAdjective) return "";
  std::string lowered = Lowered(adjective->view());
  return lowered == " " ? "" : lowered;
}

}  // namespace plyx

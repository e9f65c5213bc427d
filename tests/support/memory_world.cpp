/*
 * Fills the program's shared world state and tables with plain numbered records, so that database
 * code can run on them with no game loaded. StartMemoryWorld has to come first: Room, Noun and
 * Creature find only records that exist and throw for any other number. The references they give
 * out are for writing, and a Location written that way leaves the counts as they were until
 * RecountAll derives them again.
 */
#include "support/memory_world.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "database/change_journal.h"
#include "database/queries.h"
#include "database/record_ranges.h"
#include "database/world.h"

namespace plyx::test_support {

void StartMemoryWorld(int16 maxRoom, int16 maxNoun, int16 maxCreature) {
  ResetWorld();
  WorldState& state = State();
  state.MaxRoom = maxRoom;
  state.MaxNoun = maxNoun;
  state.MaxCreature = maxCreature;
  // Room numbers begin at 2, so 2 is the lowest room a world can have.
  state.StartRoom = state.CurrentRoom = 2;
  GameTables& tables = Tables();
  for (int16 n : Rooms()) {
    tables.Rooms[n] = std::make_unique<RoomRecord>();
    tables.Rooms[n]->Name = "ROOM" + std::to_string(n);
  }
  for (int16 n : Nouns()) {
    tables.Nouns[n] = std::make_unique<NounRecord>();
    tables.Nouns[n]->Name = "NOUN" + std::to_string(n);
    tables.Nouns[n]->Adjective = "NO_ADJ";
    tables.Nouns[n]->Position = "none";
  }
  for (int16 n : Creatures()) {
    tables.Creatures[n] = std::make_unique<CreatureRecord>();
    tables.Creatures[n]->Name = "CREATURE" + std::to_string(n);
    tables.Creatures[n]->Adjective = "NO_ADJ";
  }
}

RoomRecord& Room(int16 n) {
  // Handed out for writing: its old values are kept as play keeps them,
  // so that UNDO and snapshots take back what a test writes through it.
  if (RoomRecord* room = RoomAt(n)) {
    KeepRecord(*room);
    return *room;
  }
  throw std::out_of_range("no room " + std::to_string(n));
}

NounRecord& Noun(int16 n) {
  if (NounRecord* noun = NounAt(n)) {
    KeepRecord(*noun);
    return *noun;
  }
  throw std::out_of_range("no noun " + std::to_string(n));
}

CreatureRecord& Creature(int16 n) {
  if (CreatureRecord* creature = CreatureAt(n)) {
    KeepRecord(*creature);
    return *creature;
  }
  throw std::out_of_range("no creature " + std::to_string(n));
}

// Everything is set to zero before the nouns are added one by one, so a second call gives the same
// result: two nouns in room 2 make its count 2 each time, not 4.
void RecountAll() {
  WorldState& state = State();
  state.CarriedCount = 0;
  state.WornCount = 0;
  for (int16 n : Rooms())
    if (RoomRecord* room = RoomAt(n)) room->ContentsCount = 0;
  for (int16 n : Nouns())
    if (NounRecord* noun = NounAt(n)) noun->ContentsCount = 0;
  for (int16 n : Creatures())
    if (CreatureRecord* creature = CreatureAt(n)) creature->ContentsCount = 0;
  for (int16 n : Nouns())
    if (const NounRecord* noun = NounAt(n)) AdjustCount(noun->Location, 1);
}

}  // namespace plyx::test_support

// A small world built in memory for tests that need rooms, nouns and
// creatures without a game file.
#pragma once
#include "database/int16.h"
#include "database/records.h"

namespace plyx::test_support {

// Forgets the world, sets the maxima and gives every number in range a
// record: rooms and nouns and creatures nowhere (Location 0), nouns with
// no position and no adjective. The current room is the first room.
void StartMemoryWorld(int16 maxRoom, int16 maxNoun, int16 maxCreature);

RoomRecord& Room(int16 n);
NounRecord& Noun(int16 n);
CreatureRecord& Creature(int16 n);

// Sets every per-place count from the nouns' locations, as a game file
// supplies them; used after a test has placed its nouns by hand.
void RecountAll();

}  // namespace plyx::test_support

/*
 * Recounts the nouns from their Location fields and compares the totals with the counts the world
 * keeps. CountedPlaces lists the places to check, NounsLocatedAt recounts one of them, and
 * CountsAreConsistent gathers the mismatches into one result.
 */
#include "support/world_invariant.h"

#include <vector>

#include "database/queries.h"
#include "database/world.h"

namespace plyx::test_support {
namespace {

std::vector<int16> CountedPlaces() {
  std::vector<int16> places = {kCarried, kWorn};
  const WorldState& state = State();
  for (int n = 2; n <= state.MaxRoom; ++n)
    if (RoomAt(n) != nullptr) places.push_back(static_cast<int16>(n));
  for (int n = 200; n <= state.MaxNoun; ++n)
    if (NounAt(n) != nullptr) places.push_back(static_cast<int16>(n));
  for (int n = 300; n <= state.MaxCreature; ++n)
    if (CreatureAt(n) != nullptr) places.push_back(static_cast<int16>(n));
  return places;
}

// Counts direct locations only: a lamp in a box in a room adds to the box, not to the room.
int NounsLocatedAt(int16 place) {
  int found = 0;
  for (int n = 200; n <= State().MaxNoun; ++n) {
    const NounRecord* noun = NounAt(n);
    if (noun != nullptr && noun->Location == place) ++found;
  }
  return found;
}

}  // namespace

::testing::AssertionResult CountsAreConsistent() {
  bool consistent = true;
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  for (int16 place : CountedPlaces()) {
    const int expected = NounsLocatedAt(place);
    const int counted = CountAt(place);
    // The loop goes on after a mismatch, since one badly moved noun can upset both the place it
    // left and the place it reached.
    if (expected != counted) {
      consistent = false;
      failure << "place " << place << " counts " << counted << " but holds " << expected
              << " nouns; ";
    }
  }
  return consistent ? ::testing::AssertionSuccess() : failure;
}

}  // namespace plyx::test_support

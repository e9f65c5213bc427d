/*
 * Works out from the nouns' Locations what each place's count ought to be and compares it with the
 * stored one. CountsAreConsistent takes its places from CountedPlaces and sets CountAt against a
 * full scan of the nouns by NounsLocatedAt.
 */
#include "support/world_invariant.h"

#include <vector>

#include "database/queries.h"
#include "database/record_ranges.h"
#include "database/world.h"

namespace plyx::test_support {
namespace {

std::vector<int16> CountedPlaces() {
  std::vector<int16> places = {kCarried, kWorn};
  for (int16 n : Rooms())
    if (RoomAt(n) != nullptr) places.push_back(n);
  for (int16 n : Nouns())
    if (NounAt(n) != nullptr) places.push_back(n);
  for (int16 n : Creatures())
    if (CreatureAt(n) != nullptr) places.push_back(n);
  return places;
}

int NounsLocatedAt(int16 place) {
  int found = 0;
  for (int16 n : Nouns()) {
    const NounRecord* noun = NounAt(n);
    if (noun != nullptr && noun->Location == place) ++found;
  }
  return found;
}

}  // namespace

::testing::AssertionResult CountsAreConsistent() {
  bool consistent = true;
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  // The loop goes on after a mismatch, so one failure lists them all; a room 2 with count 3 and
  // one noun adds "place 2 counts 3 but holds 1 nouns; ".
  for (int16 place : CountedPlaces()) {
    const int expected = NounsLocatedAt(place);
    const int counted = CountAt(place);
    if (expected != counted) {
      consistent = false;
      failure << "place " << place << " counts " << counted << " but holds " << expected
              << " nouns; ";
    }
  }
  return consistent ? ::testing::AssertionSuccess() : failure;
}

}  // namespace plyx::test_support

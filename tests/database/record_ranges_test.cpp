/*
 * Checks the number ranges Rooms(), Nouns() and Creatures() against the maxima held in State().
 * The table test sets the three maxima, walks each range and compares it with a list counted out
 * separately; the last test compares the ranges with IsRoom, IsNoun and IsCreature. The maxima are
 * shared state, so both tests reset the world before and after.
 */
#include "database/record_ranges.h"

#include <gtest/gtest.h>

#include <vector>

#include "database/world.h"
#include "support/case_name.h"

namespace plyx {
namespace {

std::vector<int> Numbers(const NumberRange& range) {
  std::vector<int> numbers;
  for (int16 n : range) numbers.push_back(n);
  return numbers;
}

// The numbers a range should give: first..last, none when last < first.
struct Span {
  int first;
  int last;
};

// {200, 202} gives 200, 201, 202, and {1, 0} gives an empty list, which is how the rows write a
// range without numbers.
std::vector<int> NumbersOf(Span span) {
  std::vector<int> numbers;
  for (int n = span.first; n <= span.last; ++n) numbers.push_back(n);
  return numbers;
}

struct RangeCase {
  const char* name;
  int16 maxRoom;
  int16 maxNoun;
  int16 maxCreature;
  Span rooms;
  Span nouns;
  Span creatures;
};

const RangeCase kRanges[] = {
    {.name = "a game with one of each",
     .maxRoom = 2,
     .maxNoun = 200,
     .maxCreature = 300,
     .rooms = {2, 2},
     .nouns = {200, 200},
     .creatures = {300, 300}},
    {.name = "a few of each",
     .maxRoom = 4,
     .maxNoun = 202,
     .maxCreature = 301,
     .rooms = {2, 4},
     .nouns = {200, 202},
     .creatures = {300, 301}},
    // A game without nouns or creatures leaves their maxima at 0.
    {.name = "rooms only",
     .maxRoom = 3,
     .maxNoun = 0,
     .maxCreature = 0,
     .rooms = {2, 3},
     .nouns = {1, 0},
     .creatures = {1, 0}},
    {.name = "an empty world",
     .maxRoom = 0,
     .maxNoun = 0,
     .maxCreature = 0,
     .rooms = {1, 0},
     .nouns = {1, 0},
     .creatures = {1, 0}},
    // Maxima beyond the record tables stop at the last record each holds.
    {.name = "maxima past the tables",
     .maxRoom = 250,
     .maxNoun = 350,
     .maxCreature = 32767,
     .rooms = {2, 199},
     .nouns = {200, 299},
     .creatures = {300, 399}},
    {.name = "negative maxima",
     .maxRoom = -5,
     .maxNoun = -32768,
     .maxCreature = -1,
     .rooms = {1, 0},
     .nouns = {1, 0},
     .creatures = {1, 0}},
};

// Googletest finds this through the argument's namespace and uses it in messages instead of
// dumping the struct's bytes.
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class RecordRangesTest : public ::testing::TestWithParam<RangeCase> {
 protected:
  void SetUp() override { ResetWorld(); }
  void TearDown() override { ResetWorld(); }
};

TEST_P(RecordRangesTest, RunFromTheFirstNumberToTheClampedMaximum) {
  const RangeCase& c = GetParam();
  State().MaxRoom = c.maxRoom;
  State().MaxNoun = c.maxNoun;
  State().MaxCreature = c.maxCreature;
  EXPECT_EQ(Numbers(Rooms()), NumbersOf(c.rooms));
  EXPECT_EQ(Numbers(Nouns()), NumbersOf(c.nouns));
  EXPECT_EQ(Numbers(Creatures()), NumbersOf(c.creatures));
  // size() and empty() get checks of their own, since walking a range does not call them.
  EXPECT_EQ(Rooms().size(), static_cast<int>(NumbersOf(c.rooms).size()));
  EXPECT_EQ(Nouns().empty(), NumbersOf(c.nouns).empty());
}

// The row names hold blanks, which googletest does not accept in a test name, so RowName builds
// one from the index and the text.
INSTANTIATE_TEST_SUITE_P(Table, RecordRangesTest, ::testing::ValuesIn(kRanges),
                         [](const ::testing::TestParamInfo<RangeCase>& info) {
                           return test_support::RowName(info.index, info.param.name);
                         });

// Every number a range gives names a record of its kind, and no record of
// that kind is left out.
TEST(RecordRanges, AgreeWithTheRecordTests) {
  ResetWorld();
  State().MaxRoom = 7;
  State().MaxNoun = 230;
  State().MaxCreature = 305;
  int rooms = 0, nouns = 0, creatures = 0;
  for (int16 r : Rooms()) rooms += IsRoom(r);
  for (int16 n : Nouns()) nouns += IsNoun(n);
  for (int16 c : Creatures()) creatures += IsCreature(c);
  int roomTests = 0, nounTests = 0, creatureTests = 0;
  // The sweep runs well past both ends, so a number accepted outside the ranges would raise a
  // count.
  for (int n = -10; n < 1000; ++n) {
    roomTests += IsRoom(n);
    nounTests += IsNoun(n);
    creatureTests += IsCreature(n);
  }
  // 7 - 2 + 1 = 6 rooms, 230 - 200 + 1 = 31 nouns and 305 - 300 + 1 = 6 creatures. Equal counts on
  // both sides mean that neither holds a number the other lacks.
  EXPECT_EQ(rooms, 6);
  EXPECT_EQ(nouns, 31);
  EXPECT_EQ(creatures, 6);
  EXPECT_EQ(roomTests, 6);
  EXPECT_EQ(nounTests, 31);
  EXPECT_EQ(creatureTests, 6);
  ResetWorld();
}

}  // namespace
}  // namespace plyx

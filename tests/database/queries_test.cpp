/*
 * Checks where things are held and whether they are present, and the calls that move them while a
 * count is kept per place. Tests write locations straight into the records of a small in-memory
 * world, rebuild the counts, then call the queries and compare. Moves are judged by snapshots of
 * the counts taken before and after. The world is shared state, so table tests that need a clean
 * one start it again for the next row.
 */
#include "database/queries.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "database/world.h"
#include "support/memory_world.h"
#include "support/world_invariant.h"

namespace plyx {
namespace {

using test_support::Creature;
using test_support::CountsAreConsistent;
using test_support::Noun;
using test_support::RecountAll;
using test_support::Room;
using test_support::StartMemoryWorld;

// Rooms 2..5 (the player in 2), nouns 200..210, creatures 300..303.
constexpr int16 kMaxRoom = 5;
// Numbers 211 and 250 serve below as nouns past the last record; raising this limit that far would
// give them records and change what those tests check.
constexpr int16 kMaxNoun = 210;
constexpr int16 kMaxCreature = 303;
constexpr int16 kHere = 2;
constexpr int16 kElsewhere = 3;

class QueriesTest : public ::testing::Test {
 protected:
  // Also called by hand inside table tests, so that locations from one row do not leak into the
  // next.
  void SetUp() override { StartMemoryWorld(kMaxRoom, kMaxNoun, kMaxCreature); }
};

// Where a noun or creature is put, and whether a noun is open.
struct Placement {
  int16 thing;
  int16 location;
  bool open = false;
};

// Writes the records directly, without MoveThing, so that tests of the queries do not depend on
// the code that moves. The counts do not follow such writes, which is why the recount comes last.
void Place(const std::vector<Placement>& placements) {
  for (const Placement& p : placements) {
    if (p.thing >= 300) {
      Creature(p.thing).Location = p.location;
    } else {
      Noun(p.thing).Location = p.location;
      Noun(p.thing).IsOpen = p.open;
    }
  }
  RecountAll();
}

struct ContainmentCase {
  std::string name;
  std::vector<Placement> placements;
  int16 thing;
  // Where the climb through open nouns stops: a room, the player, a closed noun or a creature. For
  // the coin in an open purse in a closed carried bag, the purse is passed and the bag (202) is
  // the answer.
  int16 resolved;
  // Where the climb ends when closed nouns and creatures are passed too; for that same coin it is
  // kCarried.
  int16 top;
  // True when the resolved location is the player's room, carried or worn. A key in a closed chest
  // here has the top kHere but resolves to the chest, so it is not present.
  bool present;
};

TEST_F(QueriesTest, TheContainmentRule) {
  const int16 key = 200, chest = 201, bag = 202, coin = 203, purse = 204;
  const int16 troll = 300;
  const ContainmentCase cases[] = {
      {"on the floor here", {{key, kHere}}, key, kHere, kHere, true},
      {"in another room", {{key, kElsewhere}}, key, kElsewhere, kElsewhere, false},
      {"carried", {{key, kCarried}}, key, kCarried, kCarried, true},
      {"worn", {{key, kWorn}}, key, kWorn, kWorn, true},
      {"nowhere", {{key, 0}}, key, 0, 0, false},
      {"key in a closed chest here", {{chest, kHere}, {key, chest}}, key, chest, kHere, false},
      {"key in an open chest here", {{chest, kHere, true}, {key, chest}}, key, kHere, kHere, true},
      {"coin in an open purse in a closed carried bag",
       {{bag, kCarried}, {purse, bag, true}, {coin, purse}}, coin, bag, kCarried, false},
      {"coin in an open purse in an open carried bag",
       {{bag, kCarried, true}, {purse, bag, true}, {coin, purse}}, coin, kCarried, kCarried, true},
      {"in an open box that is worn", {{chest, kWorn, true}, {key, chest}}, key, kWorn, kWorn,
       true},
      {"with a creature here", {{troll, kHere}, {key, troll}}, key, troll, kHere, false},
      {"in an open chest that a creature holds",
       {{troll, kElsewhere}, {chest, troll, true}, {key, chest}}, key, troll, kElsewhere, false},
      {"a creature here", {{troll, kHere}}, troll, kHere, kHere, true},
      {"a creature carried off by another", {{troll, 301}, {301, kHere}}, troll, 301, kHere,
       false},
      // Looping chains end: an open loop resolves nowhere, a closed one at
      // the holder; the top of any loop is nowhere.
      {"an open noun inside itself", {{key, key, true}}, key, 0, 0, false},
      {"a closed noun inside itself", {{key, key}}, key, key, 0, false},
      {"two open nouns inside each other", {{key, chest, true}, {chest, key, true}}, key, 0, 0,
       false},
      {"two closed nouns inside each other", {{key, chest}, {chest, key}}, key, chest, 0, false},
      {"a thing in a loop of open nouns", {{coin, key}, {key, chest, true}, {chest, key, true}},
       coin, 0, 0, false},
      {"a loop through a creature", {{key, troll}, {troll, key}}, key, troll, 0, false},
  };
  for (const ContainmentCase& c : cases) {
    SetUp();
    Place(c.placements);
    EXPECT_EQ(ResolveLocation(c.thing), c.resolved) << c.name;
    EXPECT_EQ(TopLocation(c.thing), c.top) << c.name;
    EXPECT_EQ(IsPresent(c.thing), c.present) << c.name;
  }
}

TEST_F(QueriesTest, OpeningTheChestMakesTheKeyPresent) {
  Place({{201, kHere}, {200, 201}});
  EXPECT_FALSE(IsPresent(200));
  Noun(201).IsOpen = true;
  EXPECT_TRUE(IsPresent(200));
}

TEST_F(QueriesTest, PlacesAreTheirOwnTop) {
  // None of these is a noun or creature number, so there is nothing to climb and they come back
  // unchanged, even 199, which is past the last room.
  const int16 places[] = {0, kCarried, kHere, kMaxRoom, 199, kWorn, -5};
  for (int16 place : places) EXPECT_EQ(TopLocation(place), place) << place;
}

struct Load {
  int16 noun;
  int16 location;
  bool open;
  int16 weight;
  int16 size;
};

// A noun counts when the top of its chain is kCarried, whether the holders between are open or
// closed: the coin climbs 204, 202, kCarried and adds 1 to both sums. The hat and its feather end
// at kWorn and stay out.
TEST_F(QueriesTest, TheCarriedLoadCountsEverythingInsideWhatIsCarried) {
  const Load loads[] = {
      {200, kCarried, false, 5, 3},  // lamp
      {202, kCarried, false, 2, 10},  // closed bag
      {204, 202, true, 1, 2},        // open purse in the bag
      {203, 204, false, 1, 1},       // coin in the purse
      {205, kWorn, true, 7, 7},      // worn hat: not part of the load
      {206, 205, false, 20, 20},     // feather in the hat
      {207, kHere, false, 50, 50},   // chest on the floor
      {208, 300, false, 30, 30},     // with a creature
  };
  Creature(300).Location = kCarried;
  for (const Load& l : loads) {
    Noun(l.noun).Location = l.location;
    Noun(l.noun).IsOpen = l.open;
    Noun(l.noun).Weight = l.weight;
    Noun(l.noun).Size = l.size;
  }
  RecountAll();
  // The top of the creature's thing is CARRIED (every holder is climbed,
  // creatures too), so it is part of the load.
  EXPECT_EQ(CarriedWeight(), 5 + 2 + 1 + 1 + 30);
  EXPECT_EQ(CarriedSize(), 3 + 10 + 2 + 1 + 30);
}

TEST_F(QueriesTest, TheCarriedLoadOfNothing) {
  EXPECT_EQ(CarriedWeight(), 0);
  EXPECT_EQ(CarriedSize(), 0);
  StartMemoryWorld(kMaxRoom, 199, 0);  // a game without nouns
  EXPECT_EQ(CarriedWeight(), 0);
  EXPECT_EQ(CarriedSize(), 0);
}

// The sums are kept in 16 bits: 32767 + 1 comes out as -32768, and -32768 - 1 as 32767.
TEST_F(QueriesTest, TheCarriedLoadWrapsAt16Bits) {
  Place({{200, kCarried}, {201, kCarried}});
  Noun(200).Weight = 32767;
  Noun(201).Weight = 1;
  Noun(200).Size = -32768;
  Noun(201).Size = -1;
  EXPECT_EQ(CarriedWeight(), -32768);
  EXPECT_EQ(CarriedSize(), 32767);
}

// Nouns 200 and 201 hold each other, so their top is nowhere and their weights of 10 are left out.
// A climb that did not detect the loop would not end here.
TEST_F(QueriesTest, CarriedLoadSkipsALoopingChain) {
  Place({{200, 201}, {201, 200}, {202, kCarried}});
  Noun(200).Weight = 10;
  Noun(201).Weight = 10;
  Noun(202).Weight = 1;
  EXPECT_EQ(CarriedWeight(), 1);
}

// All counts of the world, place by place, to compare before and after.
std::vector<std::pair<int16, int16>> AllCounts() {
  std::vector<std::pair<int16, int16>> counts;
  // Nowhere (0) is left out because it keeps no count. The order is fixed so that two snapshots
  // compare as whole vectors; a change at a place not listed does not show.
  const int16 places[] = {kCarried, kWorn, 2, 3, 4, 5, 200, 201, 202, 203, 300, 301};
  for (int16 place : places) counts.emplace_back(place, CountAt(place));
  return counts;
}

// An empty list of changes is a claim too: the counts stay as they were when a noun goes to where
// it already is, and when a creature moves, since creatures are not counted.
struct MoveCase {
  std::string name;
  std::vector<Placement> placements;
  int16 thing;
  int16 dest;
  std::vector<std::pair<int16, int16>> changes;  // place, change of its count
};

TEST_F(QueriesTest, MoveThingKeepsTheCounts) {
  const MoveCase cases[] = {
      {"carried to the room", {{200, kCarried}, {201, kCarried}}, 200, kHere,
       {{kCarried, -1}, {kHere, 1}}},
      {"carried to nowhere", {{200, kCarried}}, 200, 0, {{kCarried, -1}}},
      {"from nowhere to a room", {{200, 0}}, 200, kElsewhere, {{kElsewhere, 1}}},
      {"from the room into a chest", {{200, kHere}, {201, kHere}}, 200, 201,
       {{kHere, -1}, {201, 1}}},
      {"worn to carried", {{200, kWorn}}, 200, kCarried, {{kWorn, -1}, {kCarried, 1}}},
      {"from a creature to worn", {{300, kHere}, {200, 300}}, 200, kWorn,
       {{300, -1}, {kWorn, 1}}},
      {"into a creature", {{301, kElsewhere}, {200, kHere}}, 200, 301, {{kHere, -1}, {301, 1}}},
      {"to where it already is", {{200, kHere}}, 200, kHere, {}},
      {"a creature to another room", {{300, kHere}, {200, 300}}, 300, kElsewhere, {}},
      {"a creature to nowhere", {{300, kHere}}, 300, 0, {}},
  };
  for (const MoveCase& c : cases) {
    SetUp();
    Place(c.placements);
    // Taken before the move, then adjusted by the row's changes. In the first row kCarried goes
    // from 2 to 1 and kHere from 0 to 1.
    auto expected = AllCounts();
    for (auto& [place, count] : expected)
      for (const auto& [changed, delta] : c.changes)
        if (changed == place) count = static_cast<int16>(count + delta);
    MoveThing(c.thing, c.dest);
    EXPECT_EQ(DirectLocation(c.thing), c.dest) << c.name;
    EXPECT_EQ(AllCounts(), expected) << c.name;
    EXPECT_TRUE(CountsAreConsistent()) << c.name;
  }
}

// A position is a text plus the number of the noun it refers to, and that noun carries the
// IsAnchor mark. Once the table moves, the texts of book and cup are no longer true, so both are
// reset and the table loses its mark. The pen shows that positions against another anchor survive.
TEST_F(QueriesTest, MovingAnAnchorForgetsThePositionsAgainstIt) {
  const int16 book = 200, table = 201, cup = 202, pen = 203, desk = 204;
  Place({{book, kHere}, {table, kHere}, {cup, kHere}, {pen, kHere}, {desk, kHere}});
  Noun(table).IsAnchor = true;
  Noun(desk).IsAnchor = true;
  Noun(book).Position = "on the TABLE";
  Noun(book).AnchorNoun = table;
  Noun(cup).Position = "near the TABLE";
  Noun(cup).AnchorNoun = table;
  Noun(pen).Position = "on the DESK";
  Noun(pen).AnchorNoun = desk;

  MoveThing(table, kElsewhere);

  EXPECT_EQ(Noun(book).Position, "none");
  EXPECT_EQ(Noun(book).AnchorNoun, 0);
  EXPECT_EQ(Noun(cup).Position, "none");
  EXPECT_EQ(Noun(cup).AnchorNoun, 0);
  EXPECT_FALSE(Noun(table).IsAnchor);
  EXPECT_EQ(Noun(pen).Position, "on the DESK");
  EXPECT_EQ(Noun(pen).AnchorNoun, desk);
  EXPECT_TRUE(Noun(desk).IsAnchor);
  EXPECT_TRUE(CountsAreConsistent());
}

TEST_F(QueriesTest, MovingAPositionedNounForgetsItsOwnPosition) {
  Place({{200, kHere}, {201, kHere}});
  Noun(200).Position = "on the TABLE";
  Noun(200).AnchorNoun = 201;
  Noun(201).IsAnchor = true;
  MoveThing(200, kCarried);
  EXPECT_EQ(Noun(200).Position, "none");
  EXPECT_TRUE(Noun(201).IsAnchor);  // the table keeps its mark until it moves
}

// The mark decides whether other nouns are looked at: 201 refers to 200 but keeps its position
// because 200 is unmarked. Code that sets AnchorNoun must therefore set the mark as well.
TEST_F(QueriesTest, ClearPositionOfANounThatIsNoAnchor) {
  Noun(200).Position = "under the BED";
  Noun(201).Position = "on the DESK";
  Noun(201).AnchorNoun = 200;  // refers to 200, but 200 is not marked
  ClearPosition(200);
  EXPECT_EQ(Noun(200).Position, "none");
  EXPECT_EQ(Noun(201).Position, "on the DESK");
}

TEST_F(QueriesTest, FollowersComeOnlyFromTheRoomLeft) {
  Place({{300, kHere}, {301, kElsewhere}, {302, kHere}, {303, kHere}, {200, 300}});
  Creature(300).Follows = true;
  Creature(301).Follows = true;
  Creature(303).Follows = true;
  // Place has just written to creature 302, so its record can go only now.
  Tables().Creatures[302].reset();  // a number without a record is skipped
  MoveFollowers(kHere, 4);
  EXPECT_EQ(Creature(300).Location, 4);
  EXPECT_EQ(Creature(301).Location, kElsewhere);
  EXPECT_EQ(Creature(303).Location, 4);
  EXPECT_EQ(CountAt(300), 1);  // its things go with it: no count changes
  EXPECT_EQ(Noun(200).Location, 300);
  EXPECT_TRUE(CountsAreConsistent());
}

TEST_F(QueriesTest, CreaturesThatDoNotFollowStay) {
  Place({{300, kHere}});
  MoveFollowers(kHere, 4);
  EXPECT_EQ(Creature(300).Location, kHere);
}

// Most pairs are neighbours, but 4 goes with 7 and 5 with 6. Numbers outside 0..11 give 0, which
// is also the true opposite of 1, so the result alone does not reveal a bad number.
TEST(OppositeDirectionTest, ExitPairs) {
  const std::pair<int16, int16> cases[] = {
      {0, 1}, {1, 0}, {2, 3}, {3, 2}, {4, 7}, {7, 4}, {5, 6}, {6, 5}, {8, 9}, {9, 8},
      {10, 11}, {11, 10}, {-1, 0}, {12, 0}, {100, 0}, {-32768, 0}, {32767, 0},
  };
  for (const auto& [direction, opposite] : cases)
    EXPECT_EQ(OppositeDirection(direction), opposite) << direction;
}

struct WordsCase {
  std::string adjective;
  std::uint8_t plural;
  std::string isAre;
  std::string itThem;
  std::string lowered;
};

// "NO_ADJ", a blank and an empty text all mean no adjective. The marker must match in full:
// "NO_ADJECTIVE" merely begins with it and is lowered like a real word.
TEST_F(QueriesTest, AgreementWordsAndAdjectives) {
  const WordsCase cases[] = {
      {"NO_ADJ", 0, "is", "it", ""},
      {" ", 1, "are", "them", ""},
      {"", 0, "is", "it", ""},
      {"RED", 1, "are", "them", "red"},
      {"DARK-GREEN", 0, "is", "it", "dark-green"},
      {"NO_ADJECTIVE", 0, "is", "it", "no_adjective"},
  };
  for (const WordsCase& c : cases) {
    Noun(200).Adjective = c.adjective;
    Noun(200).Plural = c.plural;
    EXPECT_EQ(IsAreOf(200), c.isAre) << c.adjective;
    EXPECT_EQ(ItThemOf(200), c.itThem) << c.adjective;
    EXPECT_EQ(AdjectiveOf(200), c.lowered) << c.adjective;
  }
}

TEST_F(QueriesTest, CreaturesHaveAdjectivesButNoPlural) {
  Creature(300).Adjective = "FIERCE";
  EXPECT_EQ(AdjectiveOf(300), "fierce");
  EXPECT_EQ(IsAreOf(300), "is");
  EXPECT_EQ(ItThemOf(300), "it");
  Creature(301).Adjective = "NO_ADJ";
  EXPECT_EQ(AdjectiveOf(301), "");
}

// Mixes numbers below the nouns, records removed (205, 302), numbers just past the last record
// (211, 304) and extremes. Questions must give a neutral answer, and calls that change things must
// leave the counts alone.
TEST_F(QueriesTest, NumbersWithoutARecordGetNeutralAnswers) {
  Tables().Nouns[205].reset();      // a noun number in range whose record is missing
  Tables().Creatures[302].reset();
  Place({{200, kCarried}, {201, kWorn}, {202, kHere}, {300, kHere}});
  Noun(200).Plural = 1;
  const auto before = AllCounts();
  const int16 numbers[] = {0,   1,   kHere, 150, 199,  205,  211,  299,    302,   304,
                           399, 400, 999,   1000, 1001, -5, -200, 32767, -32768};
  for (int16 n : numbers) {
    EXPECT_EQ(DirectLocation(n), 0) << n;
    EXPECT_EQ(ResolveLocation(n), 0) << n;
    EXPECT_FALSE(IsPresent(n)) << n;
    EXPECT_EQ(IsAreOf(n), "is") << n;
    EXPECT_EQ(ItThemOf(n), "it") << n;
    EXPECT_EQ(AdjectiveOf(n), "") << n;
    EXPECT_FALSE(WouldContainItself(n, kHere)) << n;
    MoveThing(n, kHere);
    ClearPosition(n);
    EXPECT_EQ(AllCounts(), before) << n;
    // These three places hold one noun each from the Place call above, so their counts are real
    // and AdjustCount would change them.
    if (n != kCarried && n != kWorn && n != kHere) {
      EXPECT_EQ(CountAt(n), 0) << n;
      AdjustCount(n, 5);
      EXPECT_EQ(CountAt(n), 0) << n;
      EXPECT_EQ(AllCounts(), before) << n;
    }
  }
  EXPECT_TRUE(CountsAreConsistent());
}

// 205 has lost its record and 250 lies past the last noun. ResolveLocation stops there and reports
// that number, while TopLocation cannot climb on to a real place and gives 0.
TEST_F(QueriesTest, AThingInsideAMissingRecordIsNotPassedThrough) {
  Tables().Nouns[205].reset();
  Place({{200, 205}, {201, 250}});
  EXPECT_EQ(ResolveLocation(200), 205);
  EXPECT_EQ(TopLocation(200), 0);
  EXPECT_EQ(ResolveLocation(201), 250);
  EXPECT_EQ(TopLocation(201), 0);
}

TEST_F(QueriesTest, CountsOfEveryKindOfPlace) {
  const std::pair<int16, int16> places[] = {
      {kCarried, 3}, {kWorn, 4}, {kHere, 5}, {201, 6}, {301, 7}};
  for (const auto& [place, delta] : places) {
    AdjustCount(place, delta);
    EXPECT_EQ(CountAt(place), delta) << place;
    // Returns the count to 0, which the checks after the loop rely on. Negating an int16 yields an
    // int, hence the cast.
    AdjustCount(place, static_cast<int16>(-delta));
    EXPECT_EQ(CountAt(place), 0) << place;
  }
  EXPECT_EQ(State().CarriedCount, 0);
  // Carried and worn counts live in the world state and a room's count in its record, so
  // AdjustCount must pick the field by the kind of place.
  AdjustCount(kCarried, 1);
  EXPECT_EQ(State().CarriedCount, 1);
  AdjustCount(kWorn, 2);
  EXPECT_EQ(State().WornCount, 2);
  AdjustCount(4, 3);
  EXPECT_EQ(Room(4).ContentsCount, 3);
}

struct ContainCase {
  std::string name;
  int16 thing;
  int16 dest;
  bool loops;
};

// True when climbing from dest through its holders, open or closed, meets thing, dest itself
// included. Box into coin climbs 200, 202, 201 and meets the box; coin into box climbs 201, then
// the room, and does not. From the ring the climb circles between ring and band without meeting
// the box, and must still end.
TEST_F(QueriesTest, WouldContainItself) {
  const int16 coin = 200, box = 201, bag = 202, sack = 203, ring = 204, band = 205;
  const int16 troll = 300;
  Place({{box, kHere}, {bag, box}, {coin, bag}, {troll, kHere}, {sack, troll},
         {ring, band}, {band, ring}});
  const ContainCase cases[] = {
      {"the box into itself", box, box, true},
      {"the box into the bag it holds", box, bag, true},
      {"the box into the coin in that bag", box, coin, true},
      {"the coin into the box", coin, box, false},
      {"the bag into the sack", bag, sack, false},
      {"the creature into the sack it holds", troll, sack, true},
      {"the creature into itself", troll, troll, true},
      {"the sack into the creature holding it", sack, troll, false},
      {"the box into a room", box, kHere, false},
      {"the box to the player", box, kCarried, false},
      {"the box to nowhere", box, 0, false},
      {"into a loop that does not hold it", box, ring, false},
      {"a member of a loop into its partner", ring, band, true},
  };
  for (const ContainCase& c : cases)
    EXPECT_EQ(WouldContainItself(c.thing, c.dest), c.loops) << c.name;
}

}  // namespace
}  // namespace plyx

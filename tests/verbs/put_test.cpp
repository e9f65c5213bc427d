// PUT into containers and beside other things: sizes, positions and
// anchors, the refusals, and no thing ever put inside itself.
#include "parser/listing.h"
#include "verbs/put.h"
#include "verbs_world.h"

namespace plyx::test_support {
namespace {

constexpr int16 C = kCarried;
constexpr int16 W = kWorn;
constexpr int16 H = kHall;
// A row that means to use the inside of the box has to open it first; without this entry PUT STONE
// IN BOX answers that the box isn't open. The bag, the purse and the satchel take and give things
// in rows that set no flag for them.
constexpr Flags BoxOpen{kBox, true, false};

// What a container holds plays no part in the fit: the brick is refused by an empty box, while the
// pebble enters one holding two things and brings its count to 3. Beside a thing in a box, the
// answer depends on where the moved thing came from: the lamp from the hands is "now near the
// coin", but the worn hat is "now in the box by the coin". The refusal for a carried thing comes
// before the one for a bag inside itself, as CarriedBagBesideTheStoneInIt shows. A refused PUT
// leaves places and counts as they were.
const VerbRow kPuts[] = {
    // Into a container: only the one thing is measured.
    {.name = "InWhenOneSmaller", .placed = {{kPebble, C}, {kBox, H}}, .typed = "PUT PEBBLE IN BOX",
     .output = "\nI've put the pebble in the box.\n", .after = {{kPebble, kBox}},
     .counts = {{H, 1}, {kBox, 1}}, .flagsBefore = {BoxOpen}},
    {.name = "InWhenEqualSizes", .placed = {{kBrick, C}, {kBox, H}}, .typed = "PUT BRICK IN BOX",
     .output = "\nThe brick won't fit in the box!\n", .after = {{kBrick, C}}, .carried = 1,
     .counts = {{H, 1}, {kBox, 0}}, .flagsBefore = {BoxOpen}},
    {.name = "InWhateverTheBoxHolds",
     .placed = {{kPebble, C}, {kBox, H}, {kStone, kBox}, {kCoin, kBox}},
     .typed = "PUT PEBBLE INTO BOX", .output = "\nI've put the pebble into the box.\n",
     .after = {{kPebble, kBox}}, .counts = {{H, 1}, {kBox, 3}}, .flagsBefore = {BoxOpen}},
    {.name = "InFromTheFloor", .placed = {{kPebble, H}, {kBag, C}},
     .typed = "PUT PEBBLE INSIDE BAG", .output = "\nI've put the pebble inside the bag.\n",
     .after = {{kPebble, kBag}}, .carried = 1, .counts = {{H, 0}, {kBag, 1}}},
    {.name = "InAClosedBox", .placed = {{kStone, C}, {kBox, H}}, .typed = "PUT STONE IN BOX",
     .output = "\nThe box isn't open!\n", .after = {{kStone, C}}, .carried = 1,
     .counts = {{H, 1}, {kBox, 0}}},
    {.name = "InAStone", .placed = {{kPebble, C}, {kStone, H}}, .typed = "PUT PEBBLE IN STONE",
     .output = "\nIt is impossible to put the pebble in the stone\n", .after = {{kPebble, C}},
     .carried = 1, .counts = {{H, 1}}},
    {.name = "InAStoneNamesTheVerbNotTheTypedWord", .placed = {{kPebble, C}, {kStone, H}},
     .typed = "PLACE PEBBLE IN STONE",
     .output = "\nIt is impossible to put the pebble in the stone\n", .after = {{kPebble, C}},
     .carried = 1, .counts = {{H, 1}}},
    {.name = "InItself", .placed = {{kBox, C}}, .typed = "PUT BOX IN BOX",
     .output = "\nSorry, but it is impossible to put the box in itself!\n", .after = {{kBox, C}},
     .carried = 1, .flagsBefore = {BoxOpen}},
    {.name = "InACreature", .placed = {{kLamp, C}, {kWitch, H}}, .typed = "PUT LAMP IN WITCH",
     .output = "\nSorry, but the witch won't let me.\n", .after = {{kLamp, C}}, .carried = 1,
     .counts = {{H, 0}}},
    {.name = "ACreatureIn", .placed = {{kDog, H}, {kBox, H}}, .typed = "PUT DOG IN BOX",
     .output = "\nSorry, but the dog won't let me.\n", .after = {{kDog, H}},
     .counts = {{H, 1}, {kBox, 0}}, .flagsBefore = {BoxOpen}},
    {.name = "WhatCannotMove", .placed = {{kStatue, H}, {kBox, H}}, .typed = "PUT STATUE IN BOX",
     .output = "\nSorry, but it is impossible to move the statue.\n", .after = {{kStatue, H}},
     .counts = {{H, 2}}, .flagsBefore = {BoxOpen}},
    {.name = "AllAtOnce", .placed = {{kLamp, C}, {kBox, H}}, .typed = "PUT ALL IN BOX",
     .output = "\nNot everything at once - one at a time!\n", .after = {{kLamp, C}}, .carried = 1,
     .counts = {{H, 1}}, .flagsBefore = {BoxOpen}},
    // Beside another thing.
    {.name = "OnATable", .placed = {{kLamp, C}, {kTable, H}}, .typed = "PUT LAMP ON TABLE",
     .output = "\nThe lamp is now on the table.\n", .after = {{kLamp, H}}, .counts = {{H, 2}}},
    {.name = "OnTheFloorBesideATable", .placed = {{kLamp, H}, {kTable, H}},
     .typed = "PUT LAMP BESIDE TABLE", .output = "\nThe lamp is now beside the table.\n",
     .after = {{kLamp, H}}, .counts = {{H, 2}}},
    {.name = "NearACoinInAnOpenBoxFromTheHands", .placed = {{kLamp, C}, {kBox, H}, {kCoin, kBox}},
     .typed = "PUT LAMP NEAR COIN", .output = "\nThe lamp is now near the coin.\n",
     .after = {{kLamp, kBox}}, .counts = {{H, 1}, {kBox, 2}}, .flagsBefore = {BoxOpen}},
    {.name = "OnACarriedTable", .placed = {{kLamp, C}, {kTable, C}}, .typed = "PUT LAMP ON TABLE",
     .output = "\nI am carrying the table.\n", .after = {{kLamp, C}}, .carried = 2},
    {.name = "OnAWornHat", .placed = {{kLamp, C}, {kHat, W}}, .typed = "PUT LAMP ON HAT",
     .output = "\nI am wearing the hat.\n", .after = {{kLamp, C}}, .carried = 1, .worn = 1},
    {.name = "OnItself", .placed = {{kLamp, C}}, .typed = "PUT LAMP ON LAMP",
     .output = "\nSorry, but it is impossible to put the lamp on itself!\n", .after = {{kLamp, C}},
     .carried = 1},
    {.name = "BehindATroll", .placed = {{kLamp, C}, {kTroll, H}}, .typed = "PUT LAMP BEHIND TROLL",
     .output = "\nSorry, but the troll won't let me.\n", .after = {{kLamp, C}}, .carried = 1,
     .counts = {{H, 0}}},
    {.name = "AcrossATable", .placed = {{kLamp, C}, {kTable, H}, {kStone, H}},
     .typed = "PUT LAMP ACROSS TABLE THEN GET STONE",
     .output = "\nSorry, I don't understand what you mean.\n(You should \"put\" the \"lamp\" some place)\n",
     .after = {{kLamp, C}, {kStone, H}}, .carried = 1, .counts = {{H, 2}}},
    // A worn thing, or one in a container, beside a thing in a container.
    {.name = "WornHatByACoinInABox", .placed = {{kHat, W}, {kBox, H}, {kCoin, kBox}},
     .typed = "PUT HAT BY COIN", .output = "\nThe hat is now in the box by the coin.\n",
     .after = {{kHat, kBox}}, .counts = {{H, 1}, {kBox, 2}}, .flagsBefore = {BoxOpen}},
    {.name = "WornArmourTooBigBesideTheCoin", .placed = {{kArmour, W}, {kBox, H}, {kCoin, kBox}},
     .typed = "PUT ARMOUR NEAR COIN",
     .output = "\nThe armour won't fit in the box near the coin.\n", .after = {{kArmour, W}},
     .worn = 1, .counts = {{H, 1}, {kBox, 1}}, .flagsBefore = {BoxOpen}},
    {.name = "StoneFromAPurseByACoinInAnOpenBox",
     .placed = {{kPurse, C}, {kStone, kPurse}, {kBox, H}, {kCoin, kBox}},
     .typed = "PUT STONE WITH COIN", .output = "\nThe stone is now in the box with the coin.\n",
     .after = {{kStone, kBox}}, .carried = 1, .counts = {{kPurse, 0}, {kBox, 2}, {H, 1}},
     .flagsBefore = {BoxOpen}},
    // ... and beside a thing lying in the room: it goes to the room, placed.
    {.name = "WornHatOnATable", .placed = {{kHat, W}, {kTable, H}}, .typed = "PUT HAT ON TABLE",
     .output = "\nThe hat is now on the table.\n", .after = {{kHat, H}}, .counts = {{H, 2}}},
    {.name = "StoneFromACarriedPurseUnderATable",
     .placed = {{kPurse, C}, {kStone, kPurse}, {kTable, H}}, .typed = "PUT STONE UNDER TABLE",
     .output = "\nThe stone is now under the table.\n", .after = {{kStone, H}}, .carried = 1,
     .counts = {{kPurse, 0}, {H, 2}}},
    // Never inside itself.
    {.name = "BagBesideTheStoneInIt", .placed = {{kBag, H}, {kStone, kBag}},
     .typed = "PUT BAG BY STONE", .output = "\nSorry, but that would put the bag inside itself!\n",
     .after = {{kBag, H}, {kStone, kBag}}, .counts = {{H, 1}, {kBag, 1}}},
    {.name = "BagBesideAStoneInAPurseInIt",
     .placed = {{kBag, H}, {kPurse, kBag}, {kStone, kPurse}}, .typed = "PUT BAG NEAR STONE",
     .output = "\nSorry, but that would put the bag inside itself!\n",
     .after = {{kBag, H}, {kPurse, kBag}, {kStone, kPurse}},
     .counts = {{H, 1}, {kBag, 1}, {kPurse, 1}}},
    {.name = "CarriedBagBesideTheStoneInIt", .placed = {{kBag, C}, {kStone, kBag}},
     .typed = "PUT BAG BY STONE", .output = "\nI am carrying the stone.\n",
     .after = {{kBag, C}, {kStone, kBag}}, .carried = 1, .counts = {{kBag, 1}}},
    {.name = "BoxIntoTheSatchelInIt", .placed = {{kBox, H}, {kSatchel, kBox}},
     .typed = "PUT BOX IN SATCHEL",
     .output = "\nSorry, but that would put the box inside itself!\n",
     .after = {{kBox, H}, {kSatchel, kBox}}, .counts = {{H, 1}, {kBox, 1}, {kSatchel, 0}},
     .flagsBefore = {BoxOpen}},
};

// VerbsWorld is a gtest fixture by itself, so only the parameter interface is added to it.
class PutTest : public VerbsWorld, public ::testing::WithParamInterface<VerbRow> {};

// All that differs between cases is in the row: the things placed, the line typed, the text
// expected, and the places and counts afterwards. A new case needs no code here.
TEST_P(PutTest, GivesTheLinesAndKeepsTheCounts) { Check(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Table, PutTest, ::testing::ValuesIn(kPuts), VerbRowName);

using PutWorld = VerbsWorld;

// The console keeps everything written since the test began, so the length is noted first and only
// the text after it is returned. The listing is asked for directly and not by a typed line, so no
// turn passes and nothing in the world is changed by looking.
std::string Listing(ScriptedConsole& console) {
  const std::size_t before = console.Text().size();
  ListNounsAt(kHall, 1);
  return console.Text().substr(before);
}

// Follows one link between two things from its making to its end. The lamp records its place in
// words and the number of the table, and the table records that something rests on it; taking the
// table must undo all three.
TEST_F(PutWorld, TheListingShowsThePlaceUntilTheTableIsTaken) {
  Place({{kLamp, kCarried}, {kTable, kHall}});
  Type("PUT LAMP ON TABLE");
  // A reference to the live record, not a copy: the checks after GET TABLE read the same variable
  // and must see the new values.
  const NounRecord& lamp = *NounAt(kLamp);
  // The place is stored as finished text, built from the preposition and the noun in small
  // letters, and the listing shows it in brackets after the description.
  EXPECT_EQ(lamp.Position.str(), "on the table");
  EXPECT_EQ(lamp.AnchorNoun, kTable);
  EXPECT_TRUE(NounAt(kTable)->IsAnchor);
  EXPECT_EQ(Listing(console_), "  a brass lamp (on the table)\n  a pine table\n");

  // Only the table is taken. The lamp stays in the hall, so one thing is carried and one lies in
  // the room, as the two counts below confirm.
  EXPECT_EQ(Type("GET TABLE"), "\nI'm now carrying the pine table.\n");
  // Having no place is stored as the word "none", not as an empty text, and the listing then
  // leaves out the brackets.
  EXPECT_EQ(lamp.Position.str(), "none");
  EXPECT_EQ(lamp.AnchorNoun, 0);
  EXPECT_FALSE(NounAt(kTable)->IsAnchor);
  EXPECT_EQ(Listing(console_), "  a brass lamp\n");
  EXPECT_EQ(State().CarriedCount, 1);
  EXPECT_EQ(RoomAt(kHall)->ContentsCount, 1);
  EXPECT_TRUE(test_support::CountsAreConsistent());
}

// The lamp is put on the table, then the table is put somewhere: what the
// room listing shows afterwards.
struct AnchorMove {
  std::string name;
  Placements placed;  // besides the lamp in the hands and the table in the hall
  std::string typed;
  std::string said;
  // The hall's listing after both moves, where a place on the floor and the contents of open
  // containers can be seen together.
  std::string listing;
};

void PrintTo(const AnchorMove& c, std::ostream* os) { *os << c.typed; }

// In the last row the table is both at once: the lamp rests on it, and it has a place of its own
// beside the stone. In the box row the table is listed as "in the box" and not as near the coin,
// because a thing put beside another inside a container gets no place.
const AnchorMove kAnchorMoves[] = {
    // The table leaves the floor: the lamp is no longer on it.
    {"TableIntoASatchel", {{kSatchel, H}}, "PUT TABLE IN SATCHEL",
     "\nI've put the table in the satchel.\n",
     "  a brass lamp\n  a canvas satchel\n    a pine table (in the satchel)\n"},
    {"TableBesideACoinInABox", {{kBox, H}, {kCoin, kBox}}, "PUT TABLE NEAR COIN",
     "\nThe table is now near the coin.\n",
     "  a brass lamp\n  a small box\n    a gold coin (in the box)\n"
     "    a pine table (in the box)\n"},
    // The table stays on the same floor: the lamp stays on it.
    {"TableBesideAStoneOnTheFloor", {{kStone, H}}, "PUT TABLE BESIDE STONE",
     "\nThe table is now beside the stone.\n",
     "  a brass lamp (on the table)\n  a pine table (beside the stone)\n  a grey stone\n"},
};

class AnchorMoveTest : public VerbsWorld, public ::testing::WithParamInterface<AnchorMove> {};

TEST_P(AnchorMoveTest, WhatWasOnTheTableStaysBehind) {
  const AnchorMove& c = GetParam();
  // The parameter is constant and shared, so the lamp and the table are added to a copy.
  Placements placed = c.placed;
  placed.push_back({kLamp, C});
  placed.push_back({kTable, H});
  Place(placed);
  // The row with the coin needs the box open, both to reach the coin and to have the contents
  // listed. The other rows don't place the box, so it doesn't appear in their listings.
  NounAt(kBox)->IsOpen = true;
  EXPECT_EQ(Type("PUT LAMP ON TABLE"), "\nThe lamp is now on the table.\n");
  EXPECT_EQ(Type(c.typed), c.said);
  EXPECT_EQ(Listing(console_), c.listing);
  // The expectation comes from where the table ended, not from a field of the row: still in the
  // hall, the lamp keeps its anchor; in the satchel or the box, the link must be gone.
  const bool stillOn = NounAt(kTable)->Location == kHall;
  EXPECT_EQ(NounAt(kLamp)->AnchorNoun, stillOn ? kTable : 0);
  // Both ends of the link have to change together. A table still marked as an anchor with nothing
  // on it, or a lamp naming a table that has left, would fail one of these two checks.
  EXPECT_EQ(NounAt(kTable)->IsAnchor, stillOn);
  EXPECT_TRUE(test_support::CountsAreConsistent());
}

// The row's name ends the test's name, so it must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Table, AnchorMoveTest, ::testing::ValuesIn(kAnchorMoves),
                         [](const auto& info) { return info.param.name; });

// The table of rows checks only the answer, the location and the counts for this move. Here the
// place itself is checked: a hat that was worn gets the same three marks as the lamp put down from
// the hands.
TEST_F(PutWorld, AWornThingPlacedInTheRoomIsPlacedAsFromTheHands) {
  Place({{kHat, kWorn}, {kTable, kHall}});
  Type("PUT HAT UNDER TABLE");
  EXPECT_EQ(NounAt(kHat)->Position.str(), "under the table");
  EXPECT_EQ(NounAt(kHat)->AnchorNoun, kTable);
  EXPECT_TRUE(NounAt(kTable)->IsAnchor);
}

// Going into a container leaves the old text of the place alone: the lamp in the bag still says
// "on the table". Code that reads Position must therefore look at Location too before taking the
// text as true.
TEST_F(PutWorld, IntoAContainerKeepsThePlace) {
  Place({{kLamp, kHall}, {kTable, kHall}, {kBag, kCarried}});
  Type("PUT LAMP ON TABLE");
  Type("PUT LAMP IN BAG");
  EXPECT_EQ(NounAt(kLamp)->Location, kBag);
  EXPECT_EQ(NounAt(kLamp)->Position.str(), "on the table");
  EXPECT_TRUE(test_support::CountsAreConsistent());
}

// The hat joins the coin in the box, but neither of them is marked: the hat keeps "none" and no
// anchor, and the coin doesn't become one. Compare the hat put under the table in the hall, where
// all three are set.
TEST_F(PutWorld, BesideAThingInAContainerSetsNoPlace) {
  Place({{kHat, kWorn}, {kBox, kHall}, {kCoin, kBox}});
  NounAt(kBox)->IsOpen = true;
  Type("PUT HAT BY COIN");
  EXPECT_EQ(NounAt(kHat)->Position.str(), "none");
  EXPECT_EQ(NounAt(kHat)->AnchorNoun, 0);
  EXPECT_FALSE(NounAt(kCoin)->IsAnchor);
}

// "behind the candlesticks" has 23 characters, 6 + 1 + 3 + 1 + 12, so the stored place loses its
// last letter. The answer to the player is not cut.
TEST_F(PutWorld, APlaceKeepsAtMost22Characters) {
  Place({{kLamp, kCarried}, {kCandlesticks, kHall}});
  EXPECT_EQ(Type("PUT LAMP BEHIND CANDLESTICKS"), "\nThe lamp is now behind the candlesticks.\n");
  EXPECT_EQ(NounAt(kLamp)->Position.str(), "behind the candlestick");
}

// Called as the dispatcher calls it: in play the presence check answers
// first, unless the game's own commands hand such a sentence on.
TEST_F(PutWorld, WhatIsNotHereIsNotPlacedAgainst) {
  Place({{kLamp, kCarried}});
  // No line is parsed in this test, so the typed verb is set by hand before DoPut is called.
  Sentence().TypedVerb = "put";
  // A missing thing is told in two ways: UNDER gives the short answer with the exclamation mark,
  // IN the one that begins with "Sorry". The third call has the lamp as its container, yet the
  // missing statue is what gets answered, so presence is tested before whether the lamp can hold
  // anything.
  DoPut("LAMP", "UNDER", "STATUE");
  DoPut("LAMP", "IN", "STATUE");
  DoPut("STATUE", "IN", "LAMP");
  EXPECT_EQ(console_.Text(),
            "There is no statue here!\n"
            "Sorry, but there is no statue here.\n"
            "Sorry, but there is no statue here.\n");
  EXPECT_EQ(NounAt(kLamp)->Location, kCarried);
  EXPECT_TRUE(test_support::CountsAreConsistent());
}

// ACROSS and OVER are both refused, and StopLine drops what follows on the same line: in the
// AcrossATable row the stone stays on the floor although GET STONE comes after THEN.
TEST_F(PutWorld, AnUnknownPrepositionStopsTheLine) {
  Place({{kLamp, kCarried}, {kTable, kHall}});
  Type("PUT LAMP ACROSS TABLE");
  EXPECT_TRUE(Sentence().StopLine);
  Type("PUT LAMP OVER TABLE");
  EXPECT_TRUE(Sentence().StopLine);
}

}  // namespace
}  // namespace plyx::test_support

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
// Opens the box without a lock on it. Check sets only the flags a row lists, and InAClosedBox,
// which leaves this out, expects "The box isn't open!", so a row that puts something in the box
// has to pass it.
constexpr Flags BoxOpen{kBox, true, false};

// Fields run in the order of VerbCase: placed, typed, output, places afterwards, CarriedCount,
// WornCount, ContentsCount of places, flags. In InWhenOneSmaller the pebble leaves the hands, so
// carried is 0, the hall still counts 1 for the box, and the box goes from 0 to 1. Creatures are
// not in a room's count: InACreature has the witch in the hall and expects 0 there, and
// ACreatureIn expects 1 for the box alone. A refused row repeats the starting place in its after
// list, to show that nothing moved.
const VerbCase kPuts[] = {
    // Into a container: only the one thing is measured.
    {"InWhenOneSmaller", {{kPebble, C}, {kBox, H}}, "PUT PEBBLE IN BOX",
     "\nI've put the pebble in the box.\n", {{kPebble, kBox}}, 0, 0, {{H, 1}, {kBox, 1}}, {BoxOpen}},
    {"InWhenEqualSizes", {{kBrick, C}, {kBox, H}}, "PUT BRICK IN BOX",
     "\nThe brick won't fit in the box!\n", {{kBrick, C}}, 1, 0, {{H, 1}, {kBox, 0}}, {BoxOpen}},
    {"InWhateverTheBoxHolds", {{kPebble, C}, {kBox, H}, {kStone, kBox}, {kCoin, kBox}},
     "PUT PEBBLE INTO BOX", "\nI've put the pebble into the box.\n", {{kPebble, kBox}}, 0, 0,
     {{H, 1}, {kBox, 3}}, {BoxOpen}},
    {"InFromTheFloor", {{kPebble, H}, {kBag, C}}, "PUT PEBBLE INSIDE BAG",
     "\nI've put the pebble inside the bag.\n", {{kPebble, kBag}}, 1, 0, {{H, 0}, {kBag, 1}}},
    {"InAClosedBox", {{kStone, C}, {kBox, H}}, "PUT STONE IN BOX", "\nThe box isn't open!\n",
     {{kStone, C}}, 1, 0, {{H, 1}, {kBox, 0}}},
    {"InAStone", {{kPebble, C}, {kStone, H}}, "PUT PEBBLE IN STONE",
     "\nIt is impossible to put the pebble in the stone\n", {{kPebble, C}}, 1, 0, {{H, 1}}},
    {"InAStoneNamesTheVerbNotTheTypedWord", {{kPebble, C}, {kStone, H}}, "PLACE PEBBLE IN STONE",
     "\nIt is impossible to put the pebble in the stone\n", {{kPebble, C}}, 1, 0, {{H, 1}}},
    {"InItself", {{kBox, C}}, "PUT BOX IN BOX", "\nSorry, but it is impossible to put the box in itself!\n",
     {{kBox, C}}, 1, 0, {}, {BoxOpen}},
    {"InACreature", {{kLamp, C}, {kWitch, H}}, "PUT LAMP IN WITCH",
     "\nSorry, but the witch won't let me.\n", {{kLamp, C}}, 1, 0, {{H, 0}}},
    {"ACreatureIn", {{kDog, H}, {kBox, H}}, "PUT DOG IN BOX", "\nSorry, but the dog won't let me.\n",
     {{kDog, H}}, 0, 0, {{H, 1}, {kBox, 0}}, {BoxOpen}},
    {"WhatCannotMove", {{kStatue, H}, {kBox, H}}, "PUT STATUE IN BOX",
     "\nSorry, but it is impossible to move the statue.\n", {{kStatue, H}}, 0, 0, {{H, 2}}, {BoxOpen}},
    {"AllAtOnce", {{kLamp, C}, {kBox, H}}, "PUT ALL IN BOX", "\nNot everything at once - one at a time!\n",
     {{kLamp, C}}, 1, 0, {{H, 1}}, {BoxOpen}},
    // Beside another thing.
    {"OnATable", {{kLamp, C}, {kTable, H}}, "PUT LAMP ON TABLE", "\nThe lamp is now on the table.\n",
     {{kLamp, H}}, 0, 0, {{H, 2}}},
    {"OnTheFloorBesideATable", {{kLamp, H}, {kTable, H}}, "PUT LAMP BESIDE TABLE",
     "\nThe lamp is now beside the table.\n", {{kLamp, H}}, 0, 0, {{H, 2}}},
    {"NearACoinInAnOpenBoxFromTheHands", {{kLamp, C}, {kBox, H}, {kCoin, kBox}}, "PUT LAMP NEAR COIN",
     "\nThe lamp is now near the coin.\n", {{kLamp, kBox}}, 0, 0, {{H, 1}, {kBox, 2}}, {BoxOpen}},
    {"OnACarriedTable", {{kLamp, C}, {kTable, C}}, "PUT LAMP ON TABLE", "\nI am carrying the table.\n",
     {{kLamp, C}}, 2, 0, {}},
    {"OnAWornHat", {{kLamp, C}, {kHat, W}}, "PUT LAMP ON HAT", "\nI am wearing the hat.\n",
     {{kLamp, C}}, 1, 1, {}},
    {"OnItself", {{kLamp, C}}, "PUT LAMP ON LAMP",
     "\nSorry, but it is impossible to put the lamp on itself!\n", {{kLamp, C}}, 1, 0, {}},
    {"BehindATroll", {{kLamp, C}, {kTroll, H}}, "PUT LAMP BEHIND TROLL",
     "\nSorry, but the troll won't let me.\n", {{kLamp, C}}, 1, 0, {{H, 0}}},
    {"AcrossATable", {{kLamp, C}, {kTable, H}, {kStone, H}}, "PUT LAMP ACROSS TABLE THEN GET STONE",
     "\nSorry, I don't understand what you mean.\n(You should \"put\" the \"lamp\" some place)\n",
     {{kLamp, C}, {kStone, H}}, 1, 0, {{H, 2}}},
    // A worn thing, or one in a container, beside a thing in a container.
    {"WornHatByACoinInABox", {{kHat, W}, {kBox, H}, {kCoin, kBox}}, "PUT HAT BY COIN",
     "\nThe hat is now in the box by the coin.\n", {{kHat, kBox}}, 0, 0, {{H, 1}, {kBox, 2}},
     {BoxOpen}},
    {"WornArmourTooBigBesideTheCoin", {{kArmour, W}, {kBox, H}, {kCoin, kBox}}, "PUT ARMOUR NEAR COIN",
     "\nThe armour won't fit in the box near the coin.\n", {{kArmour, W}}, 0, 1,
     {{H, 1}, {kBox, 1}}, {BoxOpen}},
    {"StoneFromAPurseByACoinInAnOpenBox", {{kPurse, C}, {kStone, kPurse}, {kBox, H}, {kCoin, kBox}},
     "PUT STONE WITH COIN", "\nThe stone is now in the box with the coin.\n", {{kStone, kBox}}, 1, 0,
     {{kPurse, 0}, {kBox, 2}, {H, 1}}, {BoxOpen}},
    // ... and beside a thing lying in the room: it goes to the room, placed.
    {"WornHatOnATable", {{kHat, W}, {kTable, H}}, "PUT HAT ON TABLE", "\nThe hat is now on the table.\n",
     {{kHat, H}}, 0, 0, {{H, 2}}},
    {"StoneFromACarriedPurseUnderATable", {{kPurse, C}, {kStone, kPurse}, {kTable, H}},
     "PUT STONE UNDER TABLE", "\nThe stone is now under the table.\n", {{kStone, H}}, 1, 0,
     {{kPurse, 0}, {H, 2}}},
    // Never inside itself.
    {"BagBesideTheStoneInIt", {{kBag, H}, {kStone, kBag}}, "PUT BAG BY STONE",
     "\nSorry, but that would put the bag inside itself!\n", {{kBag, H}, {kStone, kBag}}, 0, 0,
     {{H, 1}, {kBag, 1}}},
    {"BagBesideAStoneInAPurseInIt", {{kBag, H}, {kPurse, kBag}, {kStone, kPurse}},
     "PUT BAG NEAR STONE", "\nSorry, but that would put the bag inside itself!\n",
     {{kBag, H}, {kPurse, kBag}, {kStone, kPurse}}, 0, 0, {{H, 1}, {kBag, 1}, {kPurse, 1}}},
    {"CarriedBagBesideTheStoneInIt", {{kBag, C}, {kStone, kBag}}, "PUT BAG BY STONE",
     "\nI am carrying the stone.\n", {{kBag, C}, {kStone, kBag}}, 1, 0, {{kBag, 1}}},
    {"BoxIntoTheSatchelInIt", {{kBox, H}, {kSatchel, kBox}}, "PUT BOX IN SATCHEL",
     "\nSorry, but that would put the box inside itself!\n", {{kBox, H}, {kSatchel, kBox}}, 0, 0,
     {{H, 1}, {kBox, 1}, {kSatchel, 0}}, {BoxOpen}},
};

// VerbsWorld supplies the loaded game and the console, and WithParamInterface supplies the row.
// Each row gets a new fixture object whose SetUp loads the game again, so rows don't depend on
// their order.
class PutTest : public VerbsWorld, public ::testing::WithParamInterface<VerbCase> {};

// Check asserts that the counts agree before it types anything, so a row with a broken starting
// world stops there and is not blamed on PUT.
TEST_P(PutTest, GivesTheLinesAndKeepsTheCounts) { Check(GetParam()); }

// CaseName turns the name of a row into the test's name, so names must be unique within the table
// and hold only characters that GoogleTest accepts: no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Table, PutTest, ::testing::ValuesIn(kPuts), CaseName);

using PutWorld = VerbsWorld;

// Gives the hall's listing alone. The console keeps the text of earlier commands, so its length is
// taken first and the result is cut from that point.
std::string Listing(ScriptedConsole& console) {
  const std::size_t before = console.Text().size();
  ListNounsAt(kHall, 1);
  return console.Text().substr(before);
}

// Follows one link between two things through its life: PUT makes it, and taking the thing it
// hangs on undoes it, although the lamp itself is not touched by the second command.
TEST_F(PutWorld, TheListingShowsThePlaceUntilTheTableIsTaken) {
  Place({{kLamp, kCarried}, {kTable, kHall}});
  Type("PUT LAMP ON TABLE");
  // A reference, not a copy: the expectations after GET TABLE read the same record again and must
  // see what that command changed in it.
  const NounRecord& lamp = *NounAt(kLamp);
  EXPECT_EQ(lamp.Position.str(), "on the table");
  // The link is kept in three places that have to agree: the text in Position, the other thing's
  // number in AnchorNoun, and IsAnchor on that other thing.
  EXPECT_EQ(lamp.AnchorNoun, kTable);
  EXPECT_TRUE(NounAt(kTable)->IsAnchor);
  EXPECT_EQ(Listing(console_), "  a brass lamp (on the table)\n  a pine table\n");

  EXPECT_EQ(Type("GET TABLE"), "\nI'm now carrying the pine table.\n");
  // The word "none" stands for no place, and AnchorNoun 0 for no other thing. Leaving either one
  // behind would tie the lamp to a table that is now in the hands.
  EXPECT_EQ(lamp.Position.str(), "none");
  EXPECT_EQ(lamp.AnchorNoun, 0);
  EXPECT_FALSE(NounAt(kTable)->IsAnchor);
  EXPECT_EQ(Listing(console_), "  a brass lamp\n");
  // Only the table is carried. The lamp left the hands with PUT and stays in the hall, which is
  // why the hall's count below is 1 and not 0.
  EXPECT_EQ(State().CarriedCount, 1);
  EXPECT_EQ(RoomAt(kHall)->ContentsCount, 1);
  EXPECT_TRUE(test_support::CountsAreConsistent());
}

// The lamp is put on the table, then the table is put somewhere: what the
// room listing shows afterwards.
struct AnchorMove {
  std::string name;
  Placements placed;  // besides the lamp in the hands and the table in the hall
  // The second command; PUT LAMP ON TABLE has been typed before it for each row.
  std::string typed;
  // The exact answer to that second command, with the blank line that opens it.
  std::string said;
  // The whole listing of the hall, compared as one string, so indents, order and line ends count.
  // A thing in a container is indented by four spaces and names its container in brackets.
  std::string listing;
};

// GoogleTest finds this by the argument's type and prints the typed line for a failing row instead
// of the bytes of the struct. It has to stay in the same namespace as AnchorMove.
void PrintTo(const AnchorMove& c, std::ostream* os) { *os << c.typed; }

// What decides is whether the table is still in the hall afterwards. NEAR COIN moves it into the
// box, because that is where the coin lies, so the lamp loses its place just as with IN SATCHEL.
// BESIDE STONE keeps the table in the hall, and the lamp is still listed as on it.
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
  // A copy, since the parameter is const and the lamp and table common to all rows are added to
  // it.
  Placements placed = c.placed;
  placed.push_back({kLamp, C});
  placed.push_back({kTable, H});
  Place(placed);
  // Done for each row, also for those that place no box; the row with the coin needs the box open.
  NounAt(kBox)->IsOpen = true;
  // Sets up the link that the rest of the test is about, and checks that it was really made before
  // the table moves.
  EXPECT_EQ(Type("PUT LAMP ON TABLE"), "\nThe lamp is now on the table.\n");
  EXPECT_EQ(Type(c.typed), c.said);
  EXPECT_EQ(Listing(console_), c.listing);
  // Taken from the table's place after the command, not from a field in the row. With the table in
  // the satchel it is false, so the lamp's AnchorNoun must be 0 and the table no anchor; beside
  // the stone it is true, and both must be kept.
  const bool stillOn = NounAt(kTable)->Location == kHall;
  EXPECT_EQ(NounAt(kLamp)->AnchorNoun, stillOn ? kTable : 0);
  EXPECT_EQ(NounAt(kTable)->IsAnchor, stillOn);
  EXPECT_TRUE(test_support::CountsAreConsistent());
}

// CaseName accepts only a VerbCase, so a lambda reads the name here. The prefix Table can be used
// again because the suite's name is different.
INSTANTIATE_TEST_SUITE_P(Table, AnchorMoveTest, ::testing::ValuesIn(kAnchorMoves),
                         [](const auto& info) { return info.param.name; });

// The table of puts checks only the answer and the new location for a worn hat; this looks at the
// recorded place, which must have the same three parts as for a thing from the hands.
TEST_F(PutWorld, AWornThingPlacedInTheRoomIsPlacedAsFromTheHands) {
  Place({{kHat, kWorn}, {kTable, kHall}});
  Type("PUT HAT UNDER TABLE");
  EXPECT_EQ(NounAt(kHat)->Position.str(), "under the table");
  EXPECT_EQ(NounAt(kHat)->AnchorNoun, kTable);
  EXPECT_TRUE(NounAt(kTable)->IsAnchor);
}

// Location and Position are separate fields. Putting the lamp in the bag changes the first and
// leaves the text of the second, whereas GET resets that text to "none".
TEST_F(PutWorld, IntoAContainerKeepsThePlace) {
  Place({{kLamp, kHall}, {kTable, kHall}, {kBag, kCarried}});
  Type("PUT LAMP ON TABLE");
  Type("PUT LAMP IN BAG");
  EXPECT_EQ(NounAt(kLamp)->Location, kBag);
  EXPECT_EQ(NounAt(kLamp)->Position.str(), "on the table");
  EXPECT_TRUE(test_support::CountsAreConsistent());
}

// The hat ends up in the box, and being beside the coin is told only in the answer. A place is
// recorded against things lying in the room, so the coin must not become an anchor either.
TEST_F(PutWorld, BesideAThingInAContainerSetsNoPlace) {
  Place({{kHat, kWorn}, {kBox, kHall}, {kCoin, kBox}});
  NounAt(kBox)->IsOpen = true;
  Type("PUT HAT BY COIN");
  EXPECT_EQ(NounAt(kHat)->Position.str(), "none");
  EXPECT_EQ(NounAt(kHat)->AnchorNoun, 0);
  EXPECT_FALSE(NounAt(kCoin)->IsAnchor);
}

// "behind the candlesticks" has 6 + 1 + 3 + 1 + 12 = 23 characters, one too many, so the stored
// text loses its final s. The answer to the player is written in full.
TEST_F(PutWorld, APlaceKeepsAtMost22Characters) {
  Place({{kLamp, kCarried}, {kCandlesticks, kHall}});
  EXPECT_EQ(Type("PUT LAMP BEHIND CANDLESTICKS"), "\nThe lamp is now behind the candlesticks.\n");
  EXPECT_EQ(NounAt(kLamp)->Position.str(), "behind the candlestick");
}

// Called as the dispatcher calls it: in play the presence check answers
// first, unless the game's own commands hand such a sentence on.
TEST_F(PutWorld, WhatIsNotHereIsNotPlacedAgainst) {
  Place({{kLamp, kCarried}});
  // No line is analysed in this test, so the typed verb that a sentence would normally carry is
  // filled in by hand.
  Sentence().TypedVerb = "put";
  // The statue was given no place by this test. It is tried as the thing to put beside, as the
  // container and as the thing being put, and the first of these has a wording of its own.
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

// StopLine is what drops the rest of a typed line: in the AcrossATable row, THEN GET STONE is not
// carried out and the stone stays in the hall. Two different prepositions are tried, so the result
// does not hang on one word.
TEST_F(PutWorld, AnUnknownPrepositionStopsTheLine) {
  Place({{kLamp, kCarried}, {kTable, kHall}});
  Type("PUT LAMP ACROSS TABLE");
  EXPECT_TRUE(Sentence().StopLine);
  Type("PUT LAMP OVER TABLE");
  EXPECT_TRUE(Sentence().StopLine);
}

}  // namespace
}  // namespace plyx::test_support

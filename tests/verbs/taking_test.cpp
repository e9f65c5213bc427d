// GET, WEAR, DROP and REMOVE, alone and with ALL: the load rule, the
// creatures' refusals, the door answers and the counts after each command.
#include "verbs/taking.h"
#include "verbs/wearing.h"
#include "verbs_world.h"

namespace plyx::test_support {
namespace {

// The hands are a place like a room or a container, so `placed` and `after` use the same values.
// CarriedCount takes in only what is directly in the hands: a carried box with a coin in it gives
// carried 1 and a count of 1 for the box, and GET STONE out of a carried bag raises carried from 1
// to 2.
constexpr int16 C = kCarried;
// Worn things have their own WornCount and are no part of CarriedCount. GET moves a thing from
// here to the hands, but REMOVE and TAKE OFF put it down in the room, so RemoveAll ends with two
// more things in the hall and the lamp still the only one carried.
constexpr int16 W = kWorn;
// The hall is room 2, VerbRow's default `room`, so a thing placed here lies before the player
// unless the row names another room. Creatures are left out of its count: with only the witch
// there HostileFemale expects 0, and the statue with the dog beside it makes 1.
constexpr int16 H = kHall;

// Designated initializers must keep VerbRow's order, so flagsBefore and room come after counts.
// Results left out are still checked, carried and worn against 0 and dead against false, while
// `after` and `counts` check only what they list. By the row names armour and sack weigh 100
// together, armour and slab 101, so the slab is one heavier than the sack. WEAR adds a carried
// cloak to the load a second time: two cloaks and the sack make exactly 100 and pass, two cloaks
// and the slab make 101 and are refused.
const VerbRow kTaking[] = {
    // The limits of one thing and of the load, each inclusive.
    {.name = "WeightOf100Alone", .placed = {{kAnvil, H}}, .typed = "GET ANVIL",
     .output = "\nI'm now carrying the  anvil.\n", .after = {{kAnvil, C}}, .carried = 1,
     .counts = {{H, 0}}},
    {.name = "WeightOf101", .placed = {{kBoulder, H}}, .typed = "GET BOULDER",
     .output = "\nToo heavy! I'm not strong enough to carry the boulder.\n",
     .after = {{kBoulder, H}}, .counts = {{H, 1}}},
    {.name = "SizeOf101", .placed = {{kCrate, H}}, .typed = "GET CRATE",
     .output = "\nThe crate is far too bulky to carry.\n", .after = {{kCrate, H}},
     .counts = {{H, 1}}},
    {.name = "LoadWeightExactly100", .placed = {{kArmour, C}, {kSack, H}}, .typed = "GET SACK",
     .output = "\nI'm now carrying the  sack.\n", .after = {{kSack, C}}, .carried = 2,
     .counts = {{H, 0}}},
    {.name = "LoadWeight101", .placed = {{kArmour, C}, {kSlab, H}}, .typed = "GET SLAB",
     .output = "\nI'm not strong enough to carry my current load \nplus the slab.\n",
     .after = {{kSlab, H}}, .carried = 1, .counts = {{H, 1}}},
    {.name = "LoadSizeExactly100", .placed = {{kDrum, C}, {kLamp, H}}, .typed = "GET LAMP",
     .output = "\nI'm now carrying the brass lamp.\n", .after = {{kLamp, C}}, .carried = 2,
     .counts = {{H, 0}}},
    {.name = "LoadSize101", .placed = {{kDrum, C}, {kCloak, H}}, .typed = "GET CLOAK",
     .output = "\nThis load would be too bulky to manage if I took the cloak.\n",
     .after = {{kCloak, H}}, .carried = 1, .counts = {{H, 1}}},
    // A closed box in the hands still weighs what it holds.
    {.name = "HeavyCoinInClosedBoxCounts", .placed = {{kBox, C}, {kCoin, kBox}, {kCloak, H}},
     .typed = "GET CLOAK",
     .output = "\nI'm not strong enough to carry my current load \nplus the cloak.\n",
     .after = {{kCloak, H}}, .carried = 1, .counts = {{H, 1}, {kBox, 1}}},
    {.name = "HeavyCoinInClosedBoxLeavesRoomFor5",
     .placed = {{kBox, C}, {kCoin, kBox}, {kLamp, H}}, .typed = "GET LAMP",
     .output = "\nI'm now carrying the brass lamp.\n", .after = {{kLamp, C}}, .carried = 2,
     .counts = {{H, 0}, {kBox, 1}}},
    // What is worn is no part of the load.
    {.name = "WornArmourDoesNotCount", .placed = {{kArmour, W}, {kSack, C}, {kSlab, H}},
     .typed = "GET SLAB", .output = "\nI'm now carrying the  slab.\n",
     .after = {{kSlab, C}, {kArmour, W}}, .carried = 2, .worn = 1, .counts = {{H, 0}}},
    {.name = "RemovingArmourChangesNothingForTheLoad", .placed = {{kArmour, W}, {kAnvil, H}},
     .typed = "TAKE OFF ARMOUR THEN GET ANVIL",
     .output = "\nI take off the steel armour.\n\nI'm now carrying the  anvil.\n",
     .after = {{kArmour, H}, {kAnvil, C}}, .carried = 1, .counts = {{H, 1}}},
    {.name = "GetOfAWornCloak", .placed = {{kCloak, W}}, .typed = "GET CLOAK",
     .output = "\nI'm now carrying the woollen cloak.\n", .after = {{kCloak, C}}, .carried = 1},
    // Out of containers.
    {.name = "GetOutOfAnOpenChest", .placed = {{kChest, H}, {kCoin, kChest}}, .typed = "GET COIN",
     .output = "\nI'm now carrying the gold coin.\n", .after = {{kCoin, C}}, .carried = 1,
     .counts = {{H, 1}, {kChest, 0}}, .flagsBefore = {{kChest, true, false}}},
    {.name = "GetOutOfACarriedBagCountsTwice", .placed = {{kBag, C}, {kCoin, kBag}},
     .typed = "GET COIN",
     .output = "\nI'm not strong enough to carry my current load \nplus the coin.\n",
     .after = {{kCoin, kBag}}, .carried = 1, .counts = {{kBag, 1}}},
    {.name = "GetOutOfACarriedBag", .placed = {{kBag, C}, {kStone, kBag}}, .typed = "GET STONE",
     .output = "\nI'm now carrying the grey stone.\n", .after = {{kStone, C}}, .carried = 2,
     .counts = {{kBag, 0}}},
    {.name = "DropOfAThingInACarriedBag", .placed = {{kBag, C}, {kStone, kBag}},
     .typed = "DROP STONE", .output = "\nI don't seem to have the grey stone.\n",
     .after = {{kStone, kBag}}, .carried = 1, .counts = {{kBag, 1}, {H, 0}}},
    // Refusals.
    {.name = "AlreadyCarried", .placed = {{kLamp, C}}, .typed = "GET LAMP",
     .output = "\nI already have the brass lamp!\n", .after = {{kLamp, C}}, .carried = 1},
    {.name = "NotMovableInTheTypedWords", .placed = {{kStatue, H}}, .typed = "PICK UP STATUE",
     .output = "\nSorry, but it's impossible to pick up the statue.\n", .after = {{kStatue, H}},
     .counts = {{H, 1}}},
    {.name = "LockedDoorWontBudge", .placed = {}, .typed = "GET DOOR",
     .output = "\nThe door won't budge.\n"},
    {.name = "OpenDoorwayWontBudge", .placed = {}, .typed = "GET DOOR",
     .output = "\nThe doorway won't budge.\n", .room = kYard},
    {.name = "HostileFemale", .placed = {{kWitch, H}}, .typed = "GET WITCH",
     .output = "\nAs I reach out to take the witch, she scowls\n"
               "at me. She doesn't seem to want to cooperate.\n",
     .after = {{kWitch, H}}, .counts = {{H, 0}}},
    {.name = "HostileMaleWhenWorn", .placed = {{kTroll, H}}, .typed = "WEAR TROLL",
     .output = "\nAs I reach out to take the troll, he snears\n"
               "at me. He doesn't seem to want to cooperate.\n",
     .after = {{kTroll, H}}},
    {.name = "CalmBeast", .placed = {{kDog, H}}, .typed = "GET DOG",
     .output = "\nAs I reach for it, the dog appears to be relaxed,\n"
               "but as soon as it realizes that I want to take \n"
               "it, it slips from my grasp.\n",
     .after = {{kDog, H}}},
    {.name = "CalmFemale", .placed = {{kNun, H}}, .typed = "TAKE NUN",
     .output = "\nAs I reach for her, the nun appears to be relaxed,\n"
               "but as soon as she realizes that I want to take \n"
               "her, she slips from my grasp.\n",
     .after = {{kNun, H}}},
    {.name = "DropOfWhatIsNotHeld", .placed = {{kLamp, H}}, .typed = "DROP LAMP",
     .output = "\nI don't seem to have the brass lamp.\n", .after = {{kLamp, H}},
     .counts = {{H, 1}}},
    {.name = "RemoveOfAWornHat", .placed = {{kHat, W}}, .typed = "REMOVE HAT",
     .output = "\nI remove the felt hat.\n", .after = {{kHat, H}}, .counts = {{H, 1}}},
    {.name = "PutDownInTheTypedWords", .placed = {{kLamp, C}}, .typed = "PUT DOWN LAMP",
     .output = "\nI put down the brass lamp.\n", .after = {{kLamp, H}}, .counts = {{H, 1}}},
    // The ALL forms.
    {.name = "GetAllLeavesStatueAndCreatureUnmentioned",
     .placed = {{kLamp, H}, {kStatue, H}, {kDog, H}}, .typed = "GET ALL",
     .output = "\nI'm now carrying the brass lamp.\n", .after = {{kLamp, C}, {kStatue, H}},
     .carried = 1, .counts = {{H, 1}}},
    {.name = "GetAllWithNothingMovable", .placed = {{kStatue, H}}, .typed = "GET ALL",
     .output = "\nThere is nothing here that can be taken!\n", .after = {{kStatue, H}},
     .counts = {{H, 1}}},
    {.name = "GetAllGivesEachThingItsAnswer", .placed = {{kLamp, H}, {kBoulder, H}},
     .typed = "GET ALL",
     .output = "\nI'm now carrying the brass lamp.\nToo heavy! I'm not strong enough to carry the boulder.\n",
     .after = {{kLamp, C}, {kBoulder, H}}, .carried = 1, .counts = {{H, 1}}},
    {.name = "GetAllTellsThingsOfOneNameApart", .placed = {{kIronKey, H}, {kBrassKey, H}},
     .typed = "GET ALL",
     .output = "\nI'm now carrying the iron key.\nI'm now carrying the brass key.\n",
     .after = {{kIronKey, C}, {kBrassKey, C}}, .carried = 2, .counts = {{H, 0}}},
    {.name = "GetAllLeavesWhatIsInContainers", .placed = {{kBag, H}, {kStone, kBag}},
     .typed = "GET ALL", .output = "\nI'm now carrying the leather bag.\n",
     .after = {{kBag, C}, {kStone, kBag}}, .carried = 1, .counts = {{H, 0}, {kBag, 1}}},
    {.name = "DropAll", .placed = {{kLamp, C}, {kStone, C}, {kHat, W}}, .typed = "DROP ALL",
     .output = "\nI drop the brass lamp.\nI drop the grey stone.\n",
     .after = {{kLamp, H}, {kStone, H}, {kHat, W}}, .worn = 1, .counts = {{H, 2}}},
    {.name = "DropAllWithNothing", .placed = {{kHat, W}}, .typed = "DROP ALL",
     .output = "\nI wasn't carrying anything!\n", .worn = 1},
    {.name = "RemoveAll", .placed = {{kHat, W}, {kCloak, W}, {kLamp, C}}, .typed = "REMOVE ALL",
     .output = "\nI remove the woollen cloak.\nI remove the felt hat.\n",
     .after = {{kCloak, H}, {kHat, H}}, .carried = 1, .counts = {{H, 2}}},
    {.name = "RemoveAllWithNothing", .placed = {{kLamp, C}}, .typed = "REMOVE ALL",
     .output = "\nI wasn't wearing anything!\n", .carried = 1},
    // Wearing.
    {.name = "WearOfACarriedCloakCountedTwice", .placed = {{kCloak, C}, {kSlab, C}},
     .typed = "WEAR CLOAK",
     .output = "\nI'm not strong enough to carry my current load \nplus the cloak.\n",
     .after = {{kCloak, C}}, .carried = 2},
    {.name = "WearOfACarriedCloakAtExactly100", .placed = {{kCloak, C}, {kSack, C}},
     .typed = "WEAR CLOAK", .output = "\nI am now wearing the woollen cloak.\n",
     .after = {{kCloak, W}}, .carried = 1, .worn = 1},
    {.name = "WearFromTheFloor", .placed = {{kHat, H}}, .typed = "PUT ON HAT",
     .output = "\nI am now wearing the felt hat.\n", .after = {{kHat, W}}, .worn = 1,
     .counts = {{H, 0}}},
    {.name = "WearAlreadyWorn", .placed = {{kHat, W}}, .typed = "WEAR HAT",
     .output = "\nI am already wearing the felt hat!\n", .worn = 1},
    {.name = "WearOfWhatCannotBeWorn", .placed = {{kLamp, H}}, .typed = "WEAR LAMP",
     .output = "\nSorry, but the brass lamp can't be worn.\n", .after = {{kLamp, H}},
     .counts = {{H, 1}}},
    {.name = "WearOfWhatIsTooHeavy", .placed = {{kArmour, C}, {kSack, C}, {kHat, H}},
     .typed = "WEAR ARMOUR",
     .output = "\nI'm not strong enough to carry my current load \nplus the armour.\n",
     .after = {{kArmour, C}}, .carried = 2, .counts = {{H, 1}}},
    {.name = "WearOfWhatIsTooHeavyAlone", .placed = {{kMail, H}}, .typed = "WEAR MAIL",
     .output = "\nToo heavy! I'm not strong enough to wear the mail.\n", .after = {{kMail, H}},
     .counts = {{H, 1}}},
    {.name = "WearOfWhatIsTooBulkyAlone", .placed = {{kCostume, H}}, .typed = "WEAR COSTUME",
     .output = "\nThe costume is far too bulky to wear.\n", .after = {{kCostume, H}},
     .counts = {{H, 1}}},
    {.name = "WearOverABulkyLoad", .placed = {{kDrum, C}, {kCloak, H}}, .typed = "WEAR CLOAK",
     .output = "\nMy load would be too bulky to manage if I took the cloak.\n",
     .after = {{kCloak, H}}, .carried = 1, .counts = {{H, 1}}},
    {.name = "WearOfWhatIsFixedInTheTypedWords", .placed = {{kCollar, H}},
     .typed = "PUT ON COLLAR", .output = "\nSorry, but it is impossible to put on the collar.\n",
     .after = {{kCollar, H}}, .counts = {{H, 1}}},
    {.name = "WearAsksWearableBeforeMovable", .placed = {{kStatue, H}}, .typed = "WEAR STATUE",
     .output = "\nSorry, but the marble statue can't be worn.\n", .after = {{kStatue, H}},
     .counts = {{H, 1}}},
    {.name = "WearAllTriesWhatIsFixed", .placed = {{kCollar, H}, {kHat, H}}, .typed = "WEAR ALL",
     .output = "\nI am now wearing the felt hat.\nSorry, but it is impossible to wear the collar.\n",
     .after = {{kHat, W}, {kCollar, H}}, .worn = 1, .counts = {{H, 1}}},
    {.name = "WearAllTakesOnlyFromTheFloor", .placed = {{kHat, H}, {kCloak, C}, {kLamp, H}},
     .typed = "WEAR ALL", .output = "\nI am now wearing the felt hat.\n",
     .after = {{kHat, W}, {kCloak, C}, {kLamp, H}}, .carried = 1, .worn = 1, .counts = {{H, 1}}},
    {.name = "WearAllWithNothing", .placed = {{kCloak, C}}, .typed = "WEAR ALL",
     .output = "\nThere is nothing here that can be worn!\n", .carried = 1},
};

// VerbsWorld brings the loaded fixture game and Check, WithParamInterface brings the row.
// GoogleTest asks for this pair of bases when the fixture already derives from its Test class.
// SetUp runs again for each row and loads the game anew, so a row must place all it needs.
class TakingTest : public VerbsWorld, public ::testing::WithParamInterface<VerbRow> {};

// The output is compared whole, so spacing counts, even the two spaces in "the  anvil". Each
// command opens with one blank line, and the answers within an ALL command follow without another.
// They come in the order of the nouns' numbers, not of `placed`: RemoveAll places the hat (215)
// before the cloak (202), yet the cloak is answered first; WearAllTriesWhatIsFixed places the
// collar (228) before the hat, yet the hat comes first.
TEST_P(TakingTest, GivesTheLinesAndKeepsTheCounts) { Check(GetParam()); }

// VerbRowName makes the row's name the end of the test's name, as in
// Table/TakingTest.GivesTheLinesAndKeepsTheCounts/WeightOf101. GoogleTest wants these names unique
// within the table and without spaces or punctuation, so a new row needs a name of that kind.
INSTANTIATE_TEST_SUITE_P(Table, TakingTest, ::testing::ValuesIn(kTaking), VerbRowName);

using TakingWorld = VerbsWorld;

// Stands apart from the table because VerbRow has no field for a room's WinsGame.
TEST_F(TakingWorld, ATreasureThatWinsMarksTheRoom) {
  Place({{kCrown, kHall}});
  EXPECT_EQ(Type("GET CROWN"), "\nI'm now carrying the jewelled crown.\n");
  // The mark is on the room the crown was taken from, although the crown itself is in the hands by
  // now.
  EXPECT_TRUE(RoomAt(kHall)->WinsGame);
  // Check ends each row with this question; a test outside the table has to ask it for itself.
  EXPECT_TRUE(test_support::CountsAreConsistent());
}

// The lamp starts out described by its place beside the table. Once it is in the hands those words
// would be wrong, so GET has to clear them along with the move.
TEST_F(TakingWorld, TakingForgetsThePlaceBesideAnotherThing) {
  Place({{kLamp, kHall}, {kTable, kHall}});
  // Both sides of the link are set by hand: the lamp holds the words and the number of its anchor,
  // and the table is marked as being an anchor. Place is given only the things and their places.
  NounAt(kLamp)->Position = "on the table";
  NounAt(kLamp)->AnchorNoun = kTable;
  NounAt(kTable)->IsAnchor = true;
  EXPECT_EQ(Type("GET LAMP"), "\nI'm now carrying the brass lamp.\n");
  // A thing with no such place holds the word "none", so the test compares with that and not with
  // an empty text.
  EXPECT_EQ(NounAt(kLamp)->Position.str(), "none");
  EXPECT_TRUE(test_support::CountsAreConsistent());
}

// Called as the dispatcher calls them: in play the presence check answers
// first, unless the game's own commands hand such a sentence on.
TEST_F(TakingWorld, WhatIsNotHereIsNotTaken) {
  // No line is parsed here, so the test gives the typed verb itself, once before each call. The
  // expected refusals end in the same words, "to get" and "to wear".
  Sentence().TypedVerb = "get";
  // The noun is passed in capitals, and the answer shows it in small letters: LAMP becomes "no
  // lamp here".
  DoGet("LAMP");
  Sentence().TypedVerb = "wear";
  DoWear("HAT");
  // Both calls write to the same console and nothing clears it between them, so the expected text
  // is the two refusals in the order of the calls, with a blank line at the end.
  EXPECT_EQ(console_.Text(),
            "\nSorry, but there is no lamp here to get.\n"
            "\nSorry, but there is no hat here to wear.\n\n");
  // This test places nothing, so the lamp is nowhere, at 0, and a refused GET must leave it there.
  EXPECT_EQ(NounAt(kLamp)->Location, 0);
  EXPECT_TRUE(test_support::CountsAreConsistent());
}

}  // namespace
}  // namespace plyx::test_support

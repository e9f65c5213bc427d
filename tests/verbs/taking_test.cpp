// GET, WEAR, DROP and REMOVE, alone and with ALL: the load rule, the
// creatures' refusals, the door answers and the counts after each command.
#include "verbs/taking.h"
#include "verbs/wearing.h"
#include "verbs_world.h"

namespace plyx::test_support {
namespace {

// Hands and body are written as places like any room, but their totals are kept in CarriedCount
// and WornCount. That is why rows give these as two separate numbers and list only rooms and
// containers in counts.
constexpr int16 C = kCarried;
constexpr int16 W = kWorn;
constexpr int16 H = kHall;

// The limits are tested in pairs one unit apart. Armour and sack weigh exactly 100 and are
// allowed; the slab makes it 101 and is refused. With the armour worn, sack and slab go together.
// GET measures the load as it is plus the thing, so a coin in a carried bag counts once within the
// bag and once by itself. WEAR does the same with a carried cloak: cloak, sack and cloak again
// make 100, with the slab 101. The two spaces before anvil, sack and slab belong to the exact
// output.
const VerbCase kTaking[] = {
    // The limits of one thing and of the load, each inclusive.
    {"WeightOf100Alone", {{kAnvil, H}}, "GET ANVIL", "\nI'm now carrying the  anvil.\n",
     {{kAnvil, C}}, 1, 0, {{H, 0}}},
    {"WeightOf101", {{kBoulder, H}}, "GET BOULDER",
     "\nToo heavy! I'm not strong enough to carry the boulder.\n", {{kBoulder, H}}, 0, 0, {{H, 1}}},
    {"SizeOf101", {{kCrate, H}}, "GET CRATE", "\nThe crate is far too bulky to carry.\n",
     {{kCrate, H}}, 0, 0, {{H, 1}}},
    {"LoadWeightExactly100", {{kArmour, C}, {kSack, H}}, "GET SACK",
     "\nI'm now carrying the  sack.\n", {{kSack, C}}, 2, 0, {{H, 0}}},
    {"LoadWeight101", {{kArmour, C}, {kSlab, H}}, "GET SLAB",
     "\nI'm not strong enough to carry my current load \nplus the slab.\n", {{kSlab, H}}, 1, 0,
     {{H, 1}}},
    {"LoadSizeExactly100", {{kDrum, C}, {kLamp, H}}, "GET LAMP",
     "\nI'm now carrying the brass lamp.\n", {{kLamp, C}}, 2, 0, {{H, 0}}},
    {"LoadSize101", {{kDrum, C}, {kCloak, H}}, "GET CLOAK",
     "\nThis load would be too bulky to manage if I took the cloak.\n", {{kCloak, H}}, 1, 0,
     {{H, 1}}},
    // A closed box in the hands still weighs what it holds.
    {"HeavyCoinInClosedBoxCounts", {{kBox, C}, {kCoin, kBox}, {kCloak, H}}, "GET CLOAK",
     "\nI'm not strong enough to carry my current load \nplus the cloak.\n", {{kCloak, H}}, 1, 0,
     {{H, 1}, {kBox, 1}}},
    {"HeavyCoinInClosedBoxLeavesRoomFor5", {{kBox, C}, {kCoin, kBox}, {kLamp, H}}, "GET LAMP",
     "\nI'm now carrying the brass lamp.\n", {{kLamp, C}}, 2, 0, {{H, 0}, {kBox, 1}}},
    // What is worn is no part of the load.
    {"WornArmourDoesNotCount", {{kArmour, W}, {kSack, C}, {kSlab, H}}, "GET SLAB",
     "\nI'm now carrying the  slab.\n", {{kSlab, C}, {kArmour, W}}, 2, 1, {{H, 0}}},
    {"RemovingArmourChangesNothingForTheLoad", {{kArmour, W}, {kAnvil, H}},
     "TAKE OFF ARMOUR THEN GET ANVIL",
     "\nI take off the steel armour.\n\nI'm now carrying the  anvil.\n",
     {{kArmour, H}, {kAnvil, C}}, 1, 0, {{H, 1}}},
    {"GetOfAWornCloak", {{kCloak, W}}, "GET CLOAK", "\nI'm now carrying the woollen cloak.\n",
     {{kCloak, C}}, 1, 0, {}},
    // Out of containers.
    {"GetOutOfAnOpenChest", {{kChest, H}, {kCoin, kChest}}, "GET COIN",
     "\nI'm now carrying the gold coin.\n", {{kCoin, C}}, 1, 0, {{H, 1}, {kChest, 0}},
     {{kChest, true, false}}},
    {"GetOutOfACarriedBagCountsTwice", {{kBag, C}, {kCoin, kBag}}, "GET COIN",
     "\nI'm not strong enough to carry my current load \nplus the coin.\n", {{kCoin, kBag}}, 1, 0,
     {{kBag, 1}}},
    {"GetOutOfACarriedBag", {{kBag, C}, {kStone, kBag}}, "GET STONE",
     "\nI'm now carrying the grey stone.\n", {{kStone, C}}, 2, 0, {{kBag, 0}}},
    {"DropOfAThingInACarriedBag", {{kBag, C}, {kStone, kBag}}, "DROP STONE",
     "\nI don't seem to have the grey stone.\n", {{kStone, kBag}}, 1, 0, {{kBag, 1}, {H, 0}}},
    // Refusals.
    {"AlreadyCarried", {{kLamp, C}}, "GET LAMP", "\nI already have the brass lamp!\n",
     {{kLamp, C}}, 1, 0, {}},
    {"NotMovableInTheTypedWords", {{kStatue, H}}, "PICK UP STATUE",
     "\nSorry, but it's impossible to pick up the statue.\n", {{kStatue, H}}, 0, 0, {{H, 1}}},
    {"LockedDoorWontBudge", {}, "GET DOOR", "\nThe door won't budge.\n", {}, 0, 0, {}},
    {"OpenDoorwayWontBudge", {}, "GET DOOR", "\nThe doorway won't budge.\n", {}, 0, 0, {},
     {}, {}, kYard},
    {"HostileFemale", {{kWitch, H}}, "GET WITCH",
     "\nAs I reach out to take the witch, she scowls\n"
     "at me. She doesn't seem to want to cooperate.\n",
     {{kWitch, H}}, 0, 0, {{H, 0}}},
    {"HostileMaleWhenWorn", {{kTroll, H}}, "WEAR TROLL",
     "\nAs I reach out to take the troll, he snears\n"
     "at me. He doesn't seem to want to cooperate.\n",
     {{kTroll, H}}, 0, 0, {}},
    {"CalmBeast", {{kDog, H}}, "GET DOG",
     "\nAs I reach for it, the dog appears to be relaxed,\n"
     "but as soon as it realizes that I want to take \n"
     "it, it slips from my grasp.\n",
     {{kDog, H}}, 0, 0, {}},
    {"CalmFemale", {{kNun, H}}, "TAKE NUN",
     "\nAs I reach for her, the nun appears to be relaxed,\n"
     "but as soon as she realizes that I want to take \n"
     "her, she slips from my grasp.\n",
     {{kNun, H}}, 0, 0, {}},
    {"DropOfWhatIsNotHeld", {{kLamp, H}}, "DROP LAMP", "\nI don't seem to have the brass lamp.\n",
     {{kLamp, H}}, 0, 0, {{H, 1}}},
    {"RemoveOfAWornHat", {{kHat, W}}, "REMOVE HAT", "\nI remove the felt hat.\n", {{kHat, H}}, 0, 0,
     {{H, 1}}},
    {"PutDownInTheTypedWords", {{kLamp, C}}, "PUT DOWN LAMP", "\nI put down the brass lamp.\n",
     {{kLamp, H}}, 0, 0, {{H, 1}}},
    // The ALL forms.
    {"GetAllLeavesStatueAndCreatureUnmentioned", {{kLamp, H}, {kStatue, H}, {kDog, H}}, "GET ALL",
     "\nI'm now carrying the brass lamp.\n", {{kLamp, C}, {kStatue, H}}, 1, 0, {{H, 1}}},
    {"GetAllWithNothingMovable", {{kStatue, H}}, "GET ALL",
     "\nThere is nothing here that can be taken!\n", {{kStatue, H}}, 0, 0, {{H, 1}}},
    {"GetAllGivesEachThingItsAnswer", {{kLamp, H}, {kBoulder, H}}, "GET ALL",
     "\nI'm now carrying the brass lamp.\nToo heavy! I'm not strong enough to carry the boulder.\n",
     {{kLamp, C}, {kBoulder, H}}, 1, 0, {{H, 1}}},
    {"GetAllTellsThingsOfOneNameApart", {{kIronKey, H}, {kBrassKey, H}}, "GET ALL",
     "\nI'm now carrying the iron key.\nI'm now carrying the brass key.\n",
     {{kIronKey, C}, {kBrassKey, C}}, 2, 0, {{H, 0}}},
    {"GetAllLeavesWhatIsInContainers", {{kBag, H}, {kStone, kBag}}, "GET ALL",
     "\nI'm now carrying the leather bag.\n", {{kBag, C}, {kStone, kBag}}, 1, 0,
     {{H, 0}, {kBag, 1}}},
    {"DropAll", {{kLamp, C}, {kStone, C}, {kHat, W}}, "DROP ALL",
     "\nI drop the brass lamp.\nI drop the grey stone.\n", {{kLamp, H}, {kStone, H}, {kHat, W}}, 0,
     1, {{H, 2}}},
    {"DropAllWithNothing", {{kHat, W}}, "DROP ALL", "\nI wasn't carrying anything!\n", {}, 0, 1,
     {}},
    {"RemoveAll", {{kHat, W}, {kCloak, W}, {kLamp, C}}, "REMOVE ALL",
     "\nI remove the woollen cloak.\nI remove the felt hat.\n", {{kCloak, H}, {kHat, H}}, 1, 0,
     {{H, 2}}},
    {"RemoveAllWithNothing", {{kLamp, C}}, "REMOVE ALL", "\nI wasn't wearing anything!\n", {}, 1,
     0, {}},
    // Wearing.
    {"WearOfACarriedCloakCountedTwice", {{kCloak, C}, {kSlab, C}}, "WEAR CLOAK",
     "\nI'm not strong enough to carry my current load \nplus the cloak.\n", {{kCloak, C}}, 2, 0,
     {}},
    {"WearOfACarriedCloakAtExactly100", {{kCloak, C}, {kSack, C}}, "WEAR CLOAK",
     "\nI am now wearing the woollen cloak.\n", {{kCloak, W}}, 1, 1, {}},
    {"WearFromTheFloor", {{kHat, H}}, "PUT ON HAT", "\nI am now wearing the felt hat.\n",
     {{kHat, W}}, 0, 1, {{H, 0}}},
    {"WearAlreadyWorn", {{kHat, W}}, "WEAR HAT", "\nI am already wearing the felt hat!\n", {}, 0, 1,
     {}},
    {"WearOfWhatCannotBeWorn", {{kLamp, H}}, "WEAR LAMP", "\nSorry, but the brass lamp can't be worn.\n",
     {{kLamp, H}}, 0, 0, {{H, 1}}},
    {"WearOfWhatIsTooHeavy", {{kArmour, C}, {kSack, C}, {kHat, H}}, "WEAR ARMOUR",
     "\nI'm not strong enough to carry my current load \nplus the armour.\n", {{kArmour, C}}, 2, 0,
     {{H, 1}}},
    {"WearOfWhatIsTooHeavyAlone", {{kMail, H}}, "WEAR MAIL",
     "\nToo heavy! I'm not strong enough to wear the mail.\n", {{kMail, H}}, 0, 0, {{H, 1}}},
    {"WearOfWhatIsTooBulkyAlone", {{kCostume, H}}, "WEAR COSTUME",
     "\nThe costume is far too bulky to wear.\n", {{kCostume, H}}, 0, 0, {{H, 1}}},
    {"WearOverABulkyLoad", {{kDrum, C}, {kCloak, H}}, "WEAR CLOAK",
     "\nMy load would be too bulky to manage if I took the cloak.\n", {{kCloak, H}}, 1, 0,
     {{H, 1}}},
    {"WearOfWhatIsFixedInTheTypedWords", {{kCollar, H}}, "PUT ON COLLAR",
     "\nSorry, but it is impossible to put on the collar.\n", {{kCollar, H}}, 0, 0, {{H, 1}}},
    {"WearAsksWearableBeforeMovable", {{kStatue, H}}, "WEAR STATUE",
     "\nSorry, but the marble statue can't be worn.\n", {{kStatue, H}}, 0, 0, {{H, 1}}},
    {"WearAllTriesWhatIsFixed", {{kCollar, H}, {kHat, H}}, "WEAR ALL",
     "\nI am now wearing the felt hat.\nSorry, but it is impossible to wear the collar.\n",
     {{kHat, W}, {kCollar, H}}, 0, 1, {{H, 1}}},
    {"WearAllTakesOnlyFromTheFloor", {{kHat, H}, {kCloak, C}, {kLamp, H}}, "WEAR ALL",
     "\nI am now wearing the felt hat.\n", {{kHat, W}, {kCloak, C}, {kLamp, H}}, 1, 1, {{H, 1}}},
    {"WearAllWithNothing", {{kCloak, C}}, "WEAR ALL", "\nThere is nothing here that can be worn!\n",
     {}, 1, 0, {}},
};

// CarriedCount counts only what is directly in the hands: a box with a coin in it is 1, and the
// coin shows in the box's own count. Taking the stone out of a carried bag therefore raises
// carried from 1 to 2 and lowers the bag from 1 to 0, though nothing new was picked up from the
// room.
class TakingTest : public VerbsWorld, public ::testing::WithParamInterface<VerbCase> {};

// The whole output is compared as one string, so the ALL rows also fix the order of the answers,
// which follows the noun numbers: iron key 211 before brass key 212, cloak 202 before hat 215.
// Things that GET ALL passes over, such as the statue and the dog, must leave no line at all.
TEST_P(TakingTest, GivesTheLinesAndKeepsTheCounts) { Check(GetParam()); }

// A row may leave out trailing fields, which then take the defaults of VerbCase.
// OpenDoorwayWontBudge needs the yard instead of the default room 2, and room comes last, so it
// has to write two empty flag lists to reach it.
INSTANTIATE_TEST_SUITE_P(Table, TakingTest, ::testing::ValuesIn(kTaking), CaseName);

using TakingWorld = VerbsWorld;

// Written apart from the table because VerbCase has no field for WinsGame. The flag is set on the
// room where the crown was taken, not on the crown.
TEST_F(TakingWorld, ATreasureThatWinsMarksTheRoom) {
  Place({{kCrown, kHall}});
  EXPECT_EQ(Type("GET CROWN"), "\nI'm now carrying the jewelled crown.\n");
  // Read from the hall, since the player has not moved and the crown itself is now in the hands.
  EXPECT_TRUE(RoomAt(kHall)->WinsGame);
  EXPECT_TRUE(test_support::CountsAreConsistent());
}

// The counterpart of the PUT tests: there the other thing is taken away, here the thing that was
// placed. Both must end without a recorded place.
TEST_F(TakingWorld, TakingForgetsThePlaceBesideAnotherThing) {
  Place({{kLamp, kHall}, {kTable, kHall}});
  // The link is written by hand, so this test depends on GET alone and not on PUT working. All
  // three parts are set, the text, the number and the flag on the table, because that is the state
  // PUT leaves behind.
  NounAt(kLamp)->Position = "on the table";
  NounAt(kLamp)->AnchorNoun = kTable;
  NounAt(kTable)->IsAnchor = true;
  EXPECT_EQ(Type("GET LAMP"), "\nI'm now carrying the brass lamp.\n");
  // If the old text stayed, a lamp in the hands would still be described as on the table.
  EXPECT_EQ(NounAt(kLamp)->Position.str(), "none");
  EXPECT_TRUE(test_support::CountsAreConsistent());
}

// Called as the dispatcher calls them: in play the presence check answers
// first, unless the game's own commands hand such a sentence on.
TEST_F(TakingWorld, WhatIsNotHereIsNotTaken) {
  // The handlers are called without a typed line, so the verb has to be supplied. It ends up in
  // the answer: "no lamp here to get".
  Sentence().TypedVerb = "get";
  // The fixture knows the lamp, but this test places nothing, so the lamp is in no room and not in
  // the hands. The word is known and the thing is absent, which is the case wanted here.
  DoGet("LAMP");
  // Changed before the second call; otherwise the answer about the hat would end in "to get".
  Sentence().TypedVerb = "wear";
  DoWear("HAT");
  // Both calls write to the same console, so their answers are compared as one text in the order
  // of the calls. The refusal of WEAR ends with an extra blank line that the one of GET does not
  // have.
  EXPECT_EQ(console_.Text(),
            "\nSorry, but there is no lamp here to get.\n"
            "\nSorry, but there is no hat here to wear.\n\n");
  // Location 0 is where a thing is that has been put nowhere. It must still be 0 after the
  // refusal, so the handler may not move the lamp before it has found out whether it is present.
  EXPECT_EQ(NounAt(kLamp)->Location, 0);
  EXPECT_TRUE(test_support::CountsAreConsistent());
}

}  // namespace
}  // namespace plyx::test_support

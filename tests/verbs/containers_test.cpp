// OPEN, CLOSE, LOCK and UNLOCK in every state, with the right key, the
// wrong one and none, the room's door answers and the ALL forms.
#include "database/word_index.h"
#include "verbs/locks.h"
#include "verbs/opening.h"
#include "verbs_world.h"

namespace plyx::test_support {
namespace {

// Plays typed commands against a small world and compares the printed lines, the places of things
// and their open and locked flags. Most cases are rows of one table, which the parameterised test
// hands to Check one at a time. The tests after it cover what a row doesn't express, such as the
// stop flag of the sentence, handlers called directly and things renamed by the test. Those use
// Place to set up, Type or a Do function to act, and then read the nouns and the console. Place
// has to come first, since the commands act on whatever it put within reach.
constexpr int16 C = kCarried;
// Both short names stand as a location in placed, and H is also a key in counts: {{H, 2}} expects
// two things in the hall once the command is done.
constexpr int16 H = kHall;

// Flags of the chest: open, locked.
constexpr Flags ChestShutLocked{kChest, false, true};
// Result of UNLOCK on a shut chest, and of CLOSE on an open one: UNLOCK leaves the lid shut and
// CLOSE leaves the lock undone. As flagsBefore it is the one chest state from which LOCK succeeds.
constexpr Flags ChestShut{kChest, false, false};
constexpr Flags ChestOpen{kChest, true, false};
// LOCK can't produce this state, because it refuses while the lid is up, so rows set it through
// flagsBefore. It shows the order of tests: UNLOCK mentions the open lid before the lock, and LOCK
// says already locked before it asks for the lid to be closed.
constexpr Flags ChestOpenLocked{kChest, true, true};

// Shared first half of the answer to LOCK or UNLOCK without a tool. It must be defined above the
// table, whose initialisers use it: strings in one source file are constructed in the order of
// their definitions.
const std::string kStrange =
    "What a strange request!  I really can't figure out what you mean by that.\n";

// A row without flagsBefore starts from the world's own state: the chest and shutters shut and
// locked, the box shut, the bag open. The initialisers have to follow the order in which VerbRow
// declares its members. The rules differ by verb: OPEN accepts a key lying on the floor and
// unlocks and opens in one step, while LOCK and UNLOCK want it carried. UNLOCK also takes it from
// an open carried bag, but not when it is worn. With the key in the bag, carried stays 1, since
// the bag counts and its contents don't, and counts has {kBag, 1}.
const VerbRow kContainers[] = {
    // OPEN.
    {.name = "OpenAClosedBox", .placed = {{kBox, H}}, .typed = "OPEN BOX",
     .output = "\nThe small box is now open.\n", .counts = {{H, 1}},
     .flagsAfter = {{kBox, true, false}}},
    {.name = "OpenAnOpenBox", .placed = {{kBox, H}}, .typed = "OPEN BOX",
     .output = "\nThe small box is already open!\n", .counts = {{H, 1}},
     .flagsBefore = {{kBox, true, false}}, .flagsAfter = {{kBox, true, false}}},
    {.name = "OpenALockedChest", .placed = {{kChest, H}}, .typed = "OPEN CHEST",
     .output = "\nI need to unlock it first!\n", .counts = {{H, 1}},
     .flagsAfter = {ChestShutLocked}},
    {.name = "OpenLockedShuttersAreThem", .placed = {{kShutters, H}}, .typed = "OPEN SHUTTERS",
     .output = "\nI need to unlock them first!\n", .counts = {{H, 1}},
     .flagsAfter = {{kShutters, false, true}}},
    {.name = "OpenWithTheKeyOnTheFloor", .placed = {{kChest, H}, {kIronKey, H}},
     .typed = "OPEN CHEST WITH IRON KEY",
     .output = "\nI have opened the oak chest with the key.\n", .counts = {{H, 2}},
     .flagsAfter = {ChestOpen}},
    {.name = "OpenWithTheWrongKey", .placed = {{kChest, H}, {kBrassKey, C}},
     .typed = "OPEN CHEST WITH BRASS KEY", .output = "\nI can't open the chest with the key!\n",
     .carried = 1, .counts = {{H, 1}}, .flagsAfter = {ChestShutLocked}},
    {.name = "OpenWithNoTool", .placed = {{kChest, H}}, .typed = "OPEN CHEST WITH",
     .output = "\nI can't open the chest with the !\n", .counts = {{H, 1}},
     .flagsAfter = {ChestShutLocked}},
    {.name = "OpenOnSomething", .placed = {{kChest, H}, {kTable, H}},
     .typed = "OPEN CHEST ON TABLE", .output = "\nI'm not sure what you mean by that.\n",
     .counts = {{H, 2}}, .flagsAfter = {ChestShutLocked}},
    {.name = "OpenWhatCannotOpen", .placed = {{kStatue, H}}, .typed = "OPEN STATUE",
     .output = "\nThere doesn't seem to be any way to open the statue.\n", .counts = {{H, 1}}},
    {.name = "OpenACreature", .placed = {{kDog, H}}, .typed = "OPEN DOG",
     .output = "\nThere doesn't seem to be any way to open the dog.\n"},
    {.name = "OpenTheLockedDoor", .placed = {}, .typed = "OPEN DOOR",
     .output = "\nI tried my best, but the door won't open!\n"},
    {.name = "OpenWhereNoDoorIsLocked", .placed = {}, .typed = "OPEN DOOR",
     .output = "\nOpen what door? There isn't any closed door here!\n", .room = kYard},
    {.name = "OpenAll", .placed = {{kBox, H}, {kBag, C}, {kChest, H}}, .typed = "OPEN ALL",
     .output = "\nThe small box is now open.\nThe leather bag is already open!\nI need to unlock it first!\n",
     .carried = 1, .counts = {{H, 2}},
     .flagsAfter = {{kBox, true, false}, {kBag, true, false}, ChestShutLocked}},
    {.name = "OpenAllWithNothingToOpen", .placed = {{kLamp, H}}, .typed = "OPEN ALL",
     .output = "\nThere's nothing here to open!\n", .counts = {{H, 1}}},
    // CLOSE.
    {.name = "CloseAnOpenBox", .placed = {{kBox, H}}, .typed = "CLOSE BOX",
     .output = "\nThe small box is now closed.\n", .counts = {{H, 1}},
     .flagsBefore = {{kBox, true, false}}, .flagsAfter = {{kBox, false, false}}},
    {.name = "CloseAClosedBox", .placed = {{kBox, H}}, .typed = "CLOSE BOX",
     .output = "\nThe box isn't open!\n", .counts = {{H, 1}}},
    {.name = "CloseWhatCannotClose", .placed = {{kStatue, H}}, .typed = "CLOSE STATUE",
     .output = "\nThe statue can't be closed!\n", .counts = {{H, 1}}},
    {.name = "CloseTheLockedDoor", .placed = {}, .typed = "CLOSE DOOR",
     .output = "\nThe door is already closed!\n"},
    {.name = "CloseWhereNoDoorIsLocked", .placed = {}, .typed = "CLOSE DOORS",
     .output = "\nNone of the doors here seem to be closable!\n", .room = kYard},
    {.name = "CloseDoesNotLock", .placed = {{kChest, H}}, .typed = "SHUT CHEST",
     .output = "\nThe oak chest is now closed.\n", .counts = {{H, 1}}, .flagsBefore = {ChestOpen},
     .flagsAfter = {ChestShut}},
    {.name = "CloseAll", .placed = {{kBox, H}, {kBag, H}}, .typed = "CLOSE ALL",
     .output = "\nThe small box is now closed.\nThe leather bag is now closed.\n",
     .counts = {{H, 2}}, .flagsBefore = {{kBox, true, false}},
     .flagsAfter = {{kBox, false, false}, {kBag, false, false}}},
    {.name = "CloseAllWithNothingToClose", .placed = {}, .typed = "CLOSE ALL",
     .output = "\nThere's nothing here to close!\n"},
    // UNLOCK.
    {.name = "UnlockWithTheKeyInHand", .placed = {{kChest, H}, {kIronKey, C}},
     .typed = "UNLOCK CHEST WITH IRON KEY",
     .output = "\nI have now unlocked the oak chest, using the key.\n", .carried = 1,
     .counts = {{H, 1}}, .flagsAfter = {ChestShut}},
    {.name = "UnlockWithTheKeyOnTheFloor", .placed = {{kChest, H}, {kIronKey, H}},
     .typed = "UNLOCK CHEST WITH IRON KEY", .output = "\nI'm not carrying the key!\n",
     .counts = {{H, 2}}, .flagsAfter = {ChestShutLocked}},
    {.name = "UnlockWithTheKeyInAnOpenCarriedBag",
     .placed = {{kChest, H}, {kBag, C}, {kIronKey, kBag}}, .typed = "UNLOCK CHEST WITH IRON KEY",
     .output = "\nI have now unlocked the oak chest, using the key.\n",
     .after = {{kIronKey, kBag}}, .carried = 1, .counts = {{H, 1}, {kBag, 1}},
     .flagsAfter = {ChestShut}},
    {.name = "UnlockWithAWornKey", .placed = {{kChest, H}, {kIronKey, kWorn}},
     .typed = "UNLOCK CHEST WITH IRON KEY", .output = "\nI'm not carrying the key!\n", .worn = 1,
     .counts = {{H, 1}}, .flagsAfter = {ChestShutLocked}},
    {.name = "UnlockWithTheWrongKey", .placed = {{kChest, H}, {kBrassKey, C}},
     .typed = "UNLOCK CHEST WITH BRASS KEY",
     .output = "\nI can't seem to unlock the chest with the key.\n", .carried = 1,
     .counts = {{H, 1}}, .flagsAfter = {ChestShutLocked}},
    {.name = "UnlockWithoutATool", .placed = {{kChest, H}}, .typed = "UNLOCK CHEST",
     .output = "\n" + kStrange + "Perhaps, you should specify a tool to unlock the chest with.\n",
     .counts = {{H, 1}}, .flagsAfter = {ChestShutLocked}},
    {.name = "MalformedUnlockDropsTheRestOfTheLine",
     .placed = {{kChest, H}, {kTable, H}, {kLamp, H}},
     .typed = "UNLOCK CHEST ON TABLE THEN GET LAMP",
     .output = "\n" + kStrange + "Perhaps, you should specify a tool to unlock the chest with.\n",
     .after = {{kLamp, H}}, .counts = {{H, 3}}, .flagsAfter = {ChestShutLocked}},
    {.name = "UnlockAnOpenLockedChest", .placed = {{kChest, H}, {kIronKey, C}},
     .typed = "UNLOCK CHEST WITH IRON KEY", .output = "\nThe chest is open. Why unlock it?\n",
     .carried = 1, .counts = {{H, 1}}, .flagsBefore = {ChestOpenLocked},
     .flagsAfter = {ChestOpenLocked}},
    {.name = "UnlockOpenShutters", .placed = {{kShutters, H}, {kIronKey, C}},
     .typed = "UNLOCK SHUTTERS WITH IRON KEY",
     .output = "\nThe shutters are open. Why unlock them?\n", .carried = 1, .counts = {{H, 1}},
     .flagsBefore = {{kShutters, true, true}}, .flagsAfter = {{kShutters, true, true}}},
    {.name = "UnlockWhatIsNotLocked", .placed = {{kChest, H}, {kIronKey, C}},
     .typed = "UNLOCK CHEST WITH IRON KEY", .output = "\nThe chest isn't locked!\n", .carried = 1,
     .counts = {{H, 1}}, .flagsBefore = {ChestShut}, .flagsAfter = {ChestShut}},
    {.name = "UnlockWhatHasNoLock", .placed = {{kBox, H}, {kIronKey, C}},
     .typed = "UNLOCK BOX WITH IRON KEY", .output = "\nThe box can't be locked or unlocked!\n",
     .carried = 1, .counts = {{H, 1}}},
    {.name = "UnlockTheLockedDoor", .placed = {{kIronKey, C}},
     .typed = "UNLOCK DOOR WITH IRON KEY",
     .output = "\nNice try, but I can't seem to unlock the door.\n", .carried = 1},
    {.name = "UnlockWhereNoDoorIsLocked", .placed = {{kIronKey, C}},
     .typed = "UNLOCK DOOR WITH IRON KEY", .output = "\nAll the doors here are already open!\n",
     .carried = 1, .room = kYard},
    {.name = "UnlockAll", .placed = {{kChest, H}, {kShutters, H}, {kIronKey, C}},
     .typed = "UNLOCK ALL WITH IRON KEY",
     .output = "\nI have now unlocked the oak chest, using the key.\n"
               "I have now unlocked the  shutters, using the key.\n",
     .carried = 1, .counts = {{H, 2}}, .flagsAfter = {ChestShut, {kShutters, false, false}}},
    {.name = "UnlockAllWithNothingToUnlock", .placed = {{kIronKey, C}, {kBox, H}},
     .typed = "UNLOCK ALL WITH IRON KEY", .output = "\nThere's nothing here to unlock!\n",
     .carried = 1, .counts = {{H, 1}}},
    // LOCK.
    {.name = "LockWithTheKey", .placed = {{kChest, H}, {kIronKey, C}},
     .typed = "LOCK CHEST WITH IRON KEY",
     .output = "\nI have now locked the oak chest securely with the key.\n", .carried = 1,
     .counts = {{H, 1}}, .flagsBefore = {ChestShut}, .flagsAfter = {ChestShutLocked}},
    {.name = "LockAnOpenChest", .placed = {{kChest, H}, {kIronKey, C}},
     .typed = "LOCK CHEST WITH IRON KEY",
     .output = "\nThe oak chest has to be closed before you can lock it!\n", .carried = 1,
     .counts = {{H, 1}}, .flagsBefore = {ChestOpen}, .flagsAfter = {ChestOpen}},
    {.name = "LockOpenShutters", .placed = {{kShutters, H}, {kIronKey, C}},
     .typed = "LOCK SHUTTERS WITH IRON KEY",
     .output = "\nThe  shutters has to be closed before you can lock them!\n", .carried = 1,
     .counts = {{H, 1}}, .flagsBefore = {{kShutters, true, false}},
     .flagsAfter = {{kShutters, true, false}}},
    {.name = "LockALockedChest", .placed = {{kChest, H}, {kIronKey, C}},
     .typed = "LOCK CHEST WITH IRON KEY", .output = "\nThe chest is already locked!\n",
     .carried = 1, .counts = {{H, 1}}, .flagsAfter = {ChestShutLocked}},
    {.name = "LockAnOpenLockedChest", .placed = {{kChest, H}, {kIronKey, C}},
     .typed = "LOCK CHEST WITH IRON KEY", .output = "\nThe chest is already locked!\n",
     .carried = 1, .counts = {{H, 1}}, .flagsBefore = {ChestOpenLocked},
     .flagsAfter = {ChestOpenLocked}},
    {.name = "LockWithTheWrongKey", .placed = {{kChest, H}, {kBrassKey, C}},
     .typed = "LOCK CHEST WITH BRASS KEY",
     .output = "\nI can't seem to lock the chest with the key.\n", .carried = 1,
     .counts = {{H, 1}}, .flagsBefore = {ChestShut}, .flagsAfter = {ChestShut}},
    {.name = "LockWithTheKeyOnTheFloor", .placed = {{kChest, H}, {kIronKey, H}},
     .typed = "LOCK CHEST WITH IRON KEY", .output = "\nI'm not carrying the key!\n",
     .counts = {{H, 2}}, .flagsBefore = {ChestShut}, .flagsAfter = {ChestShut}},
    {.name = "LockWhatHasNoLock", .placed = {{kStatue, H}, {kIronKey, C}},
     .typed = "LOCK STATUE WITH IRON KEY", .output = "\nThe statue can't be locked!\n",
     .carried = 1, .counts = {{H, 1}}},
    {.name = "LockTheLockedDoor", .placed = {{kIronKey, C}}, .typed = "LOCK DOOR WITH IRON KEY",
     .output = "\nThe door is already locked!\n", .carried = 1},
    {.name = "LockWhereNoDoorIsLocked", .placed = {{kIronKey, C}},
     .typed = "LOCK DOORS WITH IRON KEY", .output = "\nI can't lock these doors!\n", .carried = 1,
     .room = kYard},
    {.name = "LockWithoutATool", .placed = {{kChest, H}}, .typed = "LOCK CHEST",
     .output = "\n" + kStrange + "Perhaps, you should specify a tool to lock the chest with.\n",
     .counts = {{H, 1}}, .flagsBefore = {ChestShut}, .flagsAfter = {ChestShut}},
    {.name = "LockAllWithNothingToLock", .placed = {{kIronKey, C}},
     .typed = "LOCK ALL WITH IRON KEY", .output = "\nThere's nothing here to lock!\n",
     .carried = 1},
};

// VerbsWorld already brings the GoogleTest fixture base, so the row comes in through
// WithParamInterface; TestWithParam would add that base a second time.
class ContainerTest : public VerbsWorld, public ::testing::WithParamInterface<VerbRow> {};

TEST_P(ContainerTest, GivesTheLinesAndSetsTheFlags) { Check(GetParam()); }

// VerbRowName supplies the last part of the test name. GoogleTest wants these names unique within
// the suite and made of letters, digits and underscores, so a new row needs a name that keeps to
// this.
INSTANTIATE_TEST_SUITE_P(Table, ContainerTest, ::testing::ValuesIn(kContainers), VerbRowName);

using LockWorld = VerbsWorld;

TEST_F(LockWorld, OnlyTheMalformedLockStopsTheLine) {
  Place({{kChest, kHall}, {kIronKey, kCarried}});
  Type("UNLOCK CHEST");
  // No WITH and no tool follow the noun, so the sentence counts as malformed and the flag is set.
  // The table row with THEN GET LAMP shows the effect: the lamp is never taken.
  EXPECT_TRUE(Sentence().StopLine);
  Type("UNLOCK CHEST WITH BRASS KEY");
  // This sentence is complete, though the brass key was not placed. The flag has to read false
  // again, so the true left by the first command must not carry over into the next line typed.
  EXPECT_FALSE(Sentence().StopLine);
}

TEST_F(LockWorld, UnlockedThingsStayClosedAndOpenAfterwards) {
  Place({{kChest, kHall}, {kIronKey, kCarried}, {kCoin, kChest}});
  // OPEN names no key here, so it succeeds only if UNLOCK cleared the lock. If UNLOCK had raised
  // the lid as well, OPEN would answer that the chest is already open. GET in turn needs the lid
  // raised to reach the coin.
  EXPECT_EQ(Type("UNLOCK CHEST WITH IRON KEY AND OPEN CHEST AND GET COIN"),
            "\nI have now unlocked the oak chest, using the key.\n"
            "\nThe oak chest is now open.\n"
            "\nI'm now carrying the gold coin.\n");
  EXPECT_EQ(State().CarriedCount, 2);
  // Taking the coin has to lower the chest's count from 1 to 0, besides raising the number carried
  // to 2, the key and the coin.
  EXPECT_EQ(NounAt(kChest)->ContentsCount, 0);
  EXPECT_TRUE(test_support::CountsAreConsistent());
}

// Called as the dispatcher calls them: in play the presence check answers
// first, unless the game's own commands hand such a sentence on.
TEST_F(LockWorld, WhatIsNotHereIsNeitherOpenedNorClosedNorLocked) {
  Place({{kChest, kHall}});
  DoOpen("BOX", "", "");
  // The chest is present and locked, but the missing tool is reported before the lock is.
  DoOpen("CHEST", "WITH", "STONE");
  DoClose("BOX");
  // Both the thing and the tool are missing. One line comes out, about the box, so the target is
  // tested first and the handler goes no further.
  DoUnlock("BOX", "WITH", "STONE");
  DoLock("CANDLESTICKS", "WITH", "STONE");
  // No line starts with a line break, unlike the text that Type returns, because the handlers
  // don't print that break themselves. The endings differ by verb and have to be kept: CLOSE has
  // an exclamation mark, LOCK and UNLOCK a full stop.
  EXPECT_EQ(console_.Text(),
            "There is no small box here.\n"
            "There is no stone here.\n"
            "The small box is not here!\n"
            "The small box is not here.\n"
            "The sevenbranched candlesticks are not here.\n");
  // The chest keeps its starting flags, shut and locked, since the call that named it stopped at
  // the tool.
  EXPECT_FALSE(NounAt(kChest)->IsOpen);
  EXPECT_TRUE(NounAt(kChest)->IsLocked);
  EXPECT_FALSE(Sentence().StopLine);
}

// A thing that the game itself calls ALL is handled as a thing by the ALL
// forms, which would otherwise start again without end.
TEST_F(LockWorld, AThingCalledAllEndsTheAllForm) {
  Place({{kBox, kHall}, {kChest, kHall}, {kIronKey, kCarried}});
  // Names never change in play: a test that renames things builds the
  // word index again, as loading the game does.
  NounAt(kBox)->Name = "ALL";
  BuildWordIndex();
  // Keeps the chest out of the OPEN ALL below. Being locked, it would otherwise add its own line,
  // that it must be unlocked first, as in the table row OpenAll.
  NounAt(kChest)->Openable = false;
  DoOpen("ALL", "", "");
  DoClose("ALL");
  // The name moves on to the chest, because the box has no lock for the next two calls to work.
  NounAt(kBox)->Name = "BOX";
  NounAt(kChest)->Name = "ALL";
  BuildWordIndex();
  DoUnlock("ALL", "WITH", "KEY");
  // Works because UNLOCK has just left the chest shut and unlocked; the other way round, LOCK
  // would answer that it is already locked.
  DoLock("ALL", "WITH", "KEY");
  EXPECT_EQ(console_.Text(),
            "The small all is now open.\n"
            "The small all is now closed.\n"
            "I have now unlocked the oak all, using the key.\n"
            "I have now locked the oak all securely with the key.\n");
  // Both things end as they began, so the flags alone would not show that anything happened; the
  // printed lines do that.
  EXPECT_TRUE(NounAt(kChest)->IsLocked);
  EXPECT_FALSE(NounAt(kBox)->IsOpen);
}

// A lock whose Key names no thing is not opened by naming no tool.
TEST_F(LockWorld, NamingNoToolOpensNoLock) {
  Place({{kChest, kHall}});
  // If a tool that is not named were looked up as thing number 0, it would equal this Key and the
  // lock would open. The test guards that comparison.
  NounAt(kChest)->Key = 0;
  EXPECT_EQ(Type("OPEN CHEST WITH"), "\nI can't open the chest with the !\n");
  EXPECT_TRUE(NounAt(kChest)->IsLocked);
  EXPECT_FALSE(NounAt(kChest)->IsOpen);
}

}  // namespace
}  // namespace plyx::test_support

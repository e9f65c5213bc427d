// OPEN, CLOSE, LOCK and UNLOCK in every state, with the right key, the
// wrong one and none, the room's door answers and the ALL forms.
#include "database/word_index.h"
#include "verbs/locks.h"
#include "verbs/opening.h"
#include "verbs_world.h"

namespace plyx::test_support {
namespace {

constexpr int16 C = kCarried;
constexpr int16 H = kHall;

// Flags of the chest: open, locked.
constexpr Flags ChestShutLocked{kChest, false, true};
constexpr Flags ChestShut{kChest, false, false};
constexpr Flags ChestOpen{kChest, true, false};
constexpr Flags ChestOpenLocked{kChest, true, true};

const std::string kStrange =
    "What a strange request!  I really can't figure out what you mean by that.\n";

const VerbCase kContainers[] = {
    // OPEN.
    {"OpenAClosedBox", {{kBox, H}}, "OPEN BOX", "\nThe small box is now open.\n", {}, 0, 0,
     {{H, 1}}, {}, {{kBox, true, false}}},
    {"OpenAnOpenBox", {{kBox, H}}, "OPEN BOX", "\nThe small box is already open!\n", {}, 0, 0,
     {{H, 1}}, {{kBox, true, false}}, {{kBox, true, false}}},
    {"OpenALockedChest", {{kChest, H}}, "OPEN CHEST", "\nI need to unlock it first!\n", {}, 0, 0,
     {{H, 1}}, {}, {ChestShutLocked}},
    {"OpenLockedShuttersAreThem", {{kShutters, H}}, "OPEN SHUTTERS", "\nI need to unlock them first!\n",
     {}, 0, 0, {{H, 1}}, {}, {{kShutters, false, true}}},
    {"OpenWithTheKeyOnTheFloor", {{kChest, H}, {kIronKey, H}}, "OPEN CHEST WITH IRON KEY",
     "\nI have opened the oak chest with the key.\n", {}, 0, 0, {{H, 2}}, {}, {ChestOpen}},
    {"OpenWithTheWrongKey", {{kChest, H}, {kBrassKey, C}}, "OPEN CHEST WITH BRASS KEY",
     "\nI can't open the chest with the key!\n", {}, 1, 0, {{H, 1}}, {}, {ChestShutLocked}},
    {"OpenWithNoTool", {{kChest, H}}, "OPEN CHEST WITH", "\nI can't open the chest with the !\n",
     {}, 0, 0, {{H, 1}}, {}, {ChestShutLocked}},
    {"OpenOnSomething", {{kChest, H}, {kTable, H}}, "OPEN CHEST ON TABLE",
     "\nI'm not sure what you mean by that.\n", {}, 0, 0, {{H, 2}}, {}, {ChestShutLocked}},
    {"OpenWhatCannotOpen", {{kStatue, H}}, "OPEN STATUE",
     "\nThere doesn't seem to be any way to open the statue.\n", {}, 0, 0, {{H, 1}}},
    {"OpenACreature", {{kDog, H}}, "OPEN DOG", "\nThere doesn't seem to be any way to open the dog.\n",
     {}, 0, 0, {}},
    {"OpenTheLockedDoor", {}, "OPEN DOOR", "\nI tried my best, but the door won't open!\n", {}, 0, 0,
     {}},
    {"OpenWhereNoDoorIsLocked", {}, "OPEN DOOR",
     "\nOpen what door? There isn't any closed door here!\n", {}, 0, 0, {}, {}, {}, kYard},
    {"OpenAll", {{kBox, H}, {kBag, C}, {kChest, H}}, "OPEN ALL",
     "\nThe small box is now open.\nThe leather bag is already open!\nI need to unlock it first!\n",
     {}, 1, 0, {{H, 2}}, {}, {{kBox, true, false}, {kBag, true, false}, ChestShutLocked}},
    {"OpenAllWithNothingToOpen", {{kLamp, H}}, "OPEN ALL", "\nThere's nothing here to open!\n", {},
     0, 0, {{H, 1}}},
    // CLOSE.
    {"CloseAnOpenBox", {{kBox, H}}, "CLOSE BOX", "\nThe small box is now closed.\n", {}, 0, 0,
     {{H, 1}}, {{kBox, true, false}}, {{kBox, false, false}}},
    {"CloseAClosedBox", {{kBox, H}}, "CLOSE BOX", "\nThe box isn't open!\n", {}, 0, 0, {{H, 1}}},
    {"CloseWhatCannotClose", {{kStatue, H}}, "CLOSE STATUE", "\nThe statue can't be closed!\n", {},
     0, 0, {{H, 1}}},
    {"CloseTheLockedDoor", {}, "CLOSE DOOR", "\nThe door is already closed!\n", {}, 0, 0, {}},
    {"CloseWhereNoDoorIsLocked", {}, "CLOSE DOORS", "\nNone of the doors here seem to be closable!\n",
     {}, 0, 0, {}, {}, {}, kYard},
    {"CloseDoesNotLock", {{kChest, H}}, "SHUT CHEST", "\nThe oak chest is now closed.\n", {}, 0, 0,
     {{H, 1}}, {ChestOpen}, {ChestShut}},
    {"CloseAll", {{kBox, H}, {kBag, H}}, "CLOSE ALL",
     "\nThe small box is now closed.\nThe leather bag is now closed.\n", {}, 0, 0, {{H, 2}},
     {{kBox, true, false}}, {{kBox, false, false}, {kBag, false, false}}},
    {"CloseAllWithNothingToClose", {}, "CLOSE ALL", "\nThere's nothing here to close!\n", {}, 0, 0,
     {}},
    // UNLOCK.
    {"UnlockWithTheKeyInHand", {{kChest, H}, {kIronKey, C}}, "UNLOCK CHEST WITH IRON KEY",
     "\nI have now unlocked the oak chest, using the key.\n", {}, 1, 0, {{H, 1}}, {}, {ChestShut}},
    {"UnlockWithTheKeyOnTheFloor", {{kChest, H}, {kIronKey, H}}, "UNLOCK CHEST WITH IRON KEY",
     "\nI'm not carrying the key!\n", {}, 0, 0, {{H, 2}}, {}, {ChestShutLocked}},
    {"UnlockWithTheKeyInAnOpenCarriedBag", {{kChest, H}, {kBag, C}, {kIronKey, kBag}},
     "UNLOCK CHEST WITH IRON KEY", "\nI have now unlocked the oak chest, using the key.\n",
     {{kIronKey, kBag}}, 1, 0, {{H, 1}, {kBag, 1}}, {}, {ChestShut}},
    {"UnlockWithAWornKey", {{kChest, H}, {kIronKey, kWorn}}, "UNLOCK CHEST WITH IRON KEY",
     "\nI'm not carrying the key!\n", {}, 0, 1, {{H, 1}}, {}, {ChestShutLocked}},
    {"UnlockWithTheWrongKey", {{kChest, H}, {kBrassKey, C}}, "UNLOCK CHEST WITH BRASS KEY",
     "\nI can't seem to unlock the chest with the key.\n", {}, 1, 0, {{H, 1}}, {},
     {ChestShutLocked}},
    {"UnlockWithoutATool", {{kChest, H}}, "UNLOCK CHEST",
     "\n" + kStrange + "Perhaps, you should specify a tool to unlock the chest with.\n", {}, 0, 0,
     {{H, 1}}, {}, {ChestShutLocked}},
    {"MalformedUnlockDropsTheRestOfTheLine", {{kChest, H}, {kTable, H}, {kLamp, H}},
     "UNLOCK CHEST ON TABLE THEN GET LAMP",
     "\n" + kStrange + "Perhaps, you should specify a tool to unlock the chest with.\n",
     {{kLamp, H}}, 0, 0, {{H, 3}}, {}, {ChestShutLocked}},
    {"UnlockAnOpenLockedChest", {{kChest, H}, {kIronKey, C}}, "UNLOCK CHEST WITH IRON KEY",
     "\nThe chest is open. Why unlock it?\n", {}, 1, 0, {{H, 1}}, {ChestOpenLocked},
     {ChestOpenLocked}},
    {"UnlockOpenShutters", {{kShutters, H}, {kIronKey, C}}, "UNLOCK SHUTTERS WITH IRON KEY",
     "\nThe shutters are open. Why unlock them?\n", {}, 1, 0, {{H, 1}}, {{kShutters, true, true}},
     {{kShutters, true, true}}},
    {"UnlockWhatIsNotLocked", {{kChest, H}, {kIronKey, C}}, "UNLOCK CHEST WITH IRON KEY",
     "\nThe chest isn't locked!\n", {}, 1, 0, {{H, 1}}, {ChestShut}, {ChestShut}},
    {"UnlockWhatHasNoLock", {{kBox, H}, {kIronKey, C}}, "UNLOCK BOX WITH IRON KEY",
     "\nThe box can't be locked or unlocked!\n", {}, 1, 0, {{H, 1}}},
    {"UnlockTheLockedDoor", {{kIronKey, C}}, "UNLOCK DOOR WITH IRON KEY",
     "\nNice try, but I can't seem to unlock the door.\n", {}, 1, 0, {}},
    {"UnlockWhereNoDoorIsLocked", {{kIronKey, C}}, "UNLOCK DOOR WITH IRON KEY",
     "\nAll the doors here are already open!\n", {}, 1, 0, {}, {}, {}, kYard},
    {"UnlockAll", {{kChest, H}, {kShutters, H}, {kIronKey, C}}, "UNLOCK ALL WITH IRON KEY",
     "\nI have now unlocked the oak chest, using the key.\n"
     "I have now unlocked the  shutters, using the key.\n",
     {}, 1, 0, {{H, 2}}, {}, {ChestShut, {kShutters, false, false}}},
    {"UnlockAllWithNothingToUnlock", {{kIronKey, C}, {kBox, H}}, "UNLOCK ALL WITH IRON KEY",
     "\nThere's nothing here to unlock!\n", {}, 1, 0, {{H, 1}}},
    // LOCK.
    {"LockWithTheKey", {{kChest, H}, {kIronKey, C}}, "LOCK CHEST WITH IRON KEY",
     "\nI have now locked the oak chest securely with the key.\n", {}, 1, 0, {{H, 1}}, {ChestShut},
     {ChestShutLocked}},
    {"LockAnOpenChest", {{kChest, H}, {kIronKey, C}}, "LOCK CHEST WITH IRON KEY",
     "\nThe oak chest has to be closed before you can lock it!\n", {}, 1, 0, {{H, 1}}, {ChestOpen},
     {ChestOpen}},
    {"LockOpenShutters", {{kShutters, H}, {kIronKey, C}}, "LOCK SHUTTERS WITH IRON KEY",
     "\nThe  shutters has to be closed before you can lock them!\n", {}, 1, 0, {{H, 1}},
     {{kShutters, true, false}}, {{kShutters, true, false}}},
    {"LockALockedChest", {{kChest, H}, {kIronKey, C}}, "LOCK CHEST WITH IRON KEY",
     "\nThe chest is already locked!\n", {}, 1, 0, {{H, 1}}, {}, {ChestShutLocked}},
    {"LockAnOpenLockedChest", {{kChest, H}, {kIronKey, C}}, "LOCK CHEST WITH IRON KEY",
     "\nThe chest is already locked!\n", {}, 1, 0, {{H, 1}}, {ChestOpenLocked}, {ChestOpenLocked}},
    {"LockWithTheWrongKey", {{kChest, H}, {kBrassKey, C}}, "LOCK CHEST WITH BRASS KEY",
     "\nI can't seem to lock the chest with the key.\n", {}, 1, 0, {{H, 1}}, {ChestShut},
     {ChestShut}},
    {"LockWithTheKeyOnTheFloor", {{kChest, H}, {kIronKey, H}}, "LOCK CHEST WITH IRON KEY",
     "\nI'm not carrying the key!\n", {}, 0, 0, {{H, 2}}, {ChestShut}, {ChestShut}},
    {"LockWhatHasNoLock", {{kStatue, H}, {kIronKey, C}}, "LOCK STATUE WITH IRON KEY",
     "\nThe statue can't be locked!\n", {}, 1, 0, {{H, 1}}},
    {"LockTheLockedDoor", {{kIronKey, C}}, "LOCK DOOR WITH IRON KEY", "\nThe door is already locked!\n",
     {}, 1, 0, {}},
    {"LockWhereNoDoorIsLocked", {{kIronKey, C}}, "LOCK DOORS WITH IRON KEY",
     "\nI can't lock these doors!\n", {}, 1, 0, {}, {}, {}, kYard},
    {"LockWithoutATool", {{kChest, H}}, "LOCK CHEST",
     "\n" + kStrange + "Perhaps, you should specify a tool to lock the chest with.\n", {}, 0, 0,
     {{H, 1}}, {ChestShut}, {ChestShut}},
    {"LockAllWithNothingToLock", {{kIronKey, C}}, "LOCK ALL WITH IRON KEY",
     "\nThere's nothing here to lock!\n", {}, 1, 0, {}},
};

class ContainerTest : public VerbsWorld, public ::testing::WithParamInterface<VerbCase> {};

TEST_P(ContainerTest, GivesTheLinesAndSetsTheFlags) { Check(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Table, ContainerTest, ::testing::ValuesIn(kContainers), CaseName);

using LockWorld = VerbsWorld;

TEST_F(LockWorld, OnlyTheMalformedLockStopsTheLine) {
  Place({{kChest, kHall}, {kIronKey, kCarried}});
  Type("UNLOCK CHEST");
  EXPECT_TRUE(Sentence().StopLine);
  Type("UNLOCK CHEST WITH BRASS KEY");
  EXPECT_FALSE(Sentence().StopLine);
}

TEST_F(LockWorld, UnlockedThingsStayClosedAndOpenAfterwards) {
  Place({{kChest, kHall}, {kIronKey, kCarried}, {kCoin, kChest}});
  EXPECT_EQ(Type("UNLOCK CHEST WITH IRON KEY AND OPEN CHEST AND GET COIN"),
            "\nI have now unlocked the oak chest, using the key.\n"
            "\nThe oak chest is now open.\n"
            "\nI'm now carrying the gold coin.\n");
  EXPECT_EQ(State().CarriedCount, 2);
  EXPECT_EQ(NounAt(kChest)->ContentsCount, 0);
  EXPECT_TRUE(test_support::CountsAreConsistent());
}

// Called as the dispatcher calls them: in play the presence check answers
// first, unless the game's own commands hand such a sentence on.
TEST_F(LockWorld, WhatIsNotHereIsNeitherOpenedNorClosedNorLocked) {
  Place({{kChest, kHall}});
  DoOpen("BOX", "", "");
  DoOpen("CHEST", "WITH", "STONE");
  DoClose("BOX");
  DoUnlock("BOX", "WITH", "STONE");
  DoLock("CANDLESTICKS", "WITH", "STONE");
  EXPECT_EQ(console_.Text(),
            "There is no small box here.\n"
            "There is no stone here.\n"
            "The small box is not here!\n"
            "The small box is not here.\n"
            "The sevenbranched candlesticks are not here.\n");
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
  NounAt(kChest)->Openable = false;
  DoOpen("ALL", "", "");
  DoClose("ALL");
  NounAt(kBox)->Name = "BOX";
  NounAt(kChest)->Name = "ALL";
  BuildWordIndex();
  DoUnlock("ALL", "WITH", "KEY");
  DoLock("ALL", "WITH", "KEY");
  EXPECT_EQ(console_.Text(),
            "The small all is now open.\n"
            "The small all is now closed.\n"
            "I have now unlocked the oak all, using the key.\n"
            "I have now locked the oak all securely with the key.\n");
  EXPECT_TRUE(NounAt(kChest)->IsLocked);
  EXPECT_FALSE(NounAt(kBox)->IsOpen);
}

// A lock whose Key names no thing is not opened by naming no tool.
TEST_F(LockWorld, NamingNoToolOpensNoLock) {
  Place({{kChest, kHall}});
  NounAt(kChest)->Key = 0;
  EXPECT_EQ(Type("OPEN CHEST WITH"), "\nI can't open the chest with the !\n");
  EXPECT_TRUE(NounAt(kChest)->IsLocked);
  EXPECT_FALSE(NounAt(kChest)->IsOpen);
}

}  // namespace
}  // namespace plyx::test_support

// The hostile creatures at the end of each turn: patience and its
// warnings, the strike with both bodies of text, leaving, the dark, and
// the strike that attacks bring about.
#include "verbs/creatures_turn.h"

#include "play_world.h"

namespace plyx::test_support::play {
namespace {

const std::string kTime = "\nTime passes...\n";
const std::string kAngrier = "  The ogre seems to be getting angrier!\n";
const std::string kOgreStrikes =
    "\nThe ogre takes several long, deep breaths,\n"
    "then pauses, staring at me.\n"
    "It draws back its massive shoulders, revealing\n"
    "an upper chest area composed of powerful muscle,\n"
    "flexing like a well-oiled machine. It quickly\n"
    "shifts into gear and attacks me viciously.\n";
const std::string kDark = "It's pitch black. I see nothing, not even my hands.\n";

const VerbRow kCreatures[] = {
    {.name = "PatienceFiveWarnsTwiceThenStrikes", .placed = {{kOgre, H}},
     .typed = "WAIT THEN WAIT THEN WAIT THEN WAIT THEN WAIT THEN WAIT",
     .output = kTime + kTime + kTime + kAngrier + kTime + kAngrier + kTime + kOgreStrikes,
     .dead = true, .temperAfter = {{kOgre, 0, 0}}},
    // The ogre blocks the way east; the lever's special move leaves it.
    {.name = "LeavingAndComingBackStartsAgain", .placed = {{kOgre, H}, {kLever, H}},
     .typed = "WAIT THEN WAIT THEN WAIT THEN EAST THEN PULL LEVER THEN UP THEN WAIT",
     .output = kTime + kTime + kTime + kAngrier +
               "\nThe ogre blocks my way and will not let me leave!\n" + kAngrier +
               "\nThe floor tilts and drops me below.\nA vault.\n" +
               "\nA hall.\n  a lever\n  An ogre glowers.\n" + kTime,
     .counts = {{H, 1}}, .temperAfter = {{kOgre, 0, 2}}},
    {.name = "TheDarkStartsAgain", .placed = {{kOgre, kCave}}, .typed = "WAIT",
     .output = kTime + kDark, .roomAfter = kCave, .temperBefore = {{kOgre, 0, 4}},
     .temperAfter = {{kOgre, 0, 0}}, .room = kCave},
    {.name = "NoStrikeInTheDarkAfterAttacks", .placed = {{kTroll, kCave}}, .typed = "WAIT",
     .output = kTime + kDark, .roomAfter = kCave, .temperBefore = {{kTroll, 5, 0}},
     .temperAfter = {{kTroll, 5, 0}}, .room = kCave},
    {.name = "TheLampBringsTheStrike", .placed = {{kOgre, kCave}, {kLamp, C}},
     .typed = "LIGHT LAMP", .output = "\nThe lamp is now lit!\n" + kOgreStrikes, .carried = 1,
     .dead = true, .roomAfter = kCave, .temperBefore = {{kOgre, 0, 4}},
     .temperAfter = {{kOgre, 0, 0}}, .room = kCave},
    {.name = "AttacksToleratedBringTheStrike", .placed = {{kTroll, H}}, .typed = "WAIT",
     .output = kTime + kTrollStrikes, .dead = true, .temperBefore = {{kTroll, 1, 0}},
     .temperAfter = {{kTroll, 0, 0}}},
    {.name = "ACreatureElsewhereWaitsForNothing", .placed = {{kOgre, kYard}}, .typed = "WAIT",
     .output = kTime, .temperBefore = {{kOgre, 0, 3}}, .temperAfter = {{kOgre, 0, 0}}},
    {.name = "ACalmCreatureNeverStrikes", .placed = {{kDog, H}}, .typed = "WAIT",
     .output = kTime, .temperBefore = {{kDog, 3, 2}}, .temperAfter = {{kDog, 3, 0}}},
};

class CreaturesTest : public PlayWorld, public ::testing::WithParamInterface<VerbRow> {};

TEST_P(CreaturesTest, GivesTheLinesAndLeavesTheWorld) { Check(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Table, CreaturesTest, ::testing::ValuesIn(kCreatures), VerbRowName);

using CreaturesWorld = PlayWorld;

// With a patience of 3 or less every turn before the strike warns.
TEST_F(CreaturesWorld, AShortPatienceWarnsOnEveryTurnBefore) {
  Place({{kOgre, kHall}});
  State().CurrentRoom = kHall;
  CreatureAt(kOgre)->Patience = 3;
  CreaturesTakeTurn();
  CreaturesTakeTurn();
  EXPECT_FALSE(State().PlayerDead);
  CreaturesTakeTurn();
  EXPECT_EQ(console_.Text(), kAngrier + kAngrier + kOgreStrikes);
  EXPECT_TRUE(State().PlayerDead);
}

// A creature without patience never strikes by waiting; with none
// tolerated it strikes at once.
TEST_F(CreaturesWorld, NoPatienceAndNoToleranceStrikeOnTheFirstTurn) {
  Place({{kMonk, kHall}, {kOgre, kHall}});
  State().CurrentRoom = kHall;
  CreatureAt(kOgre)->Patience = 0;
  for (int turn = 0; turn < 10; ++turn) CreaturesTakeTurn();
  EXPECT_EQ(console_.Text(), "");
  CreatureAt(kOgre)->AttacksTolerated = 0;
  CreaturesTakeTurn();
  EXPECT_EQ(console_.Text(), kOgreStrikes);
}

// A gender outside the pronoun tables is read as a beast's.
TEST_F(CreaturesWorld, AGenderOutsideTheTablesStrikesAsABeast) {
  Place({{kTroll, kHall}});
  CreatureAt(kTroll)->Gender = 9;
  CreatureStrikes(kTroll);
  EXPECT_EQ(console_.Text(), "\nThe troll takes several long, deep breaths,\n" +
                                 kOgreStrikes.substr(kOgreStrikes.find("then")));
}

}  // namespace
}  // namespace plyx::test_support::play

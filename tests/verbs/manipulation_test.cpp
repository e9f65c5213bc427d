// TURN, PUSH, PULL, PLAY and CHANGE_LOCATIONS: each member's answers, the
// room's special move with the thing carried, lying here and worn, the
// creatures' reactions to a touch, and CLIMB as a room's local verb.
#include "verbs/manipulation.h"

#include "play_world.h"

namespace plyx::test_support::play {
namespace {

// The first line tells of the move and the second is the vault's own description, so a row that
// expects this text proves both that the player was moved and that the new room was described.
const std::string kIntoTheVault = "The floor tilts and drops me below.\nA vault.\n";

// Rows that start outside the hall give both .room and .roomAfter, even where no move is expected.
// A special move needs the room's own noun, carried or lying there, and a verb that works on it:
// the lever moves the player from the hall by PUSH or PULL, but not when worn, not in the yard,
// and not by TURN. A lever on the floor stays behind in the hall, whose count remains 1, while a
// carried one goes along and keeps the carried count at 1. Where no move is made, the thing's own
// text or the plain refusal is the whole answer.
const VerbRow kManipulation[] = {
    {.name = "TurnAll", .placed = {}, .typed = "TURN ALL",
     .output = "\nNot everything at once - one at a time!\n"},
    {.name = "TurnWheelWithAll", .placed = {{kWheel, H}}, .typed = "TURN WHEEL WITH ALL",
     .output = "\nNot everything at once - one at a time!\n"},
    {.name = "TurnWheelWithoutText", .placed = {{kWheel, H}}, .typed = "TURN WHEEL",
     .output = "\nTurning the wheel doesn't seem to accomplish anything.\n"},
    {.name = "TurnCrankShowsItsTextAndAnEmptyLine", .placed = {{kCrank, H}}, .typed = "TURN CRANK",
     .output = "\nThe crank creaks.\n\n"},
    {.name = "TurnBell", .placed = {{kBell, H}}, .typed = "TURN BELL",
     .output = "\nI can't seem to turn the bell.\n"},
    {.name = "TurnCreature", .placed = {{kDog, H}}, .typed = "TURN DOG",
     .output = "\nI don't know how to turn the dog\n"},
    {.name = "PushButtonShowsItsTextAlone", .placed = {{kButton, H}}, .typed = "PUSH BUTTON",
     .output = "\nClick.\n"},
    {.name = "TouchBell", .placed = {{kBell, H}}, .typed = "TOUCH BELL",
     .output = "\nThe bell resists my touch.\n"},
    {.name = "PushAllOnTheObject", .placed = {{kBell, H}}, .typed = "PUSH BELL WITH ALL",
     .output = "\nNot everything at once - one at a time!\n"},
    {.name = "PullChainsWithoutText", .placed = {{kChains, H}}, .typed = "PULL CHAINS",
     .output = "\nPulling the chains doesn't seem to affect them any.\n"},
    {.name = "PullBell", .placed = {{kBell, H}}, .typed = "PULL BELL",
     .output = "\nPulling on the bell doesn't seem to work.\n"},
    {.name = "PullTroll", .placed = {{kTroll, H}}, .typed = "PULL TROLL",
     .output = "\nPulling the troll doesn't seem possible.\n", .after = {{kTroll, H}}},
    // The special move of the hall, by the lever.
    {.name = "PushLeverLyingHere", .placed = {{kLever, H}}, .typed = "PUSH LEVER",
     .output = "\n" + kIntoTheVault, .after = {{kLever, H}}, .counts = {{H, 1}}, .roomAfter = kVault},
    {.name = "PullLeverCarried", .placed = {{kLever, C}}, .typed = "PULL LEVER",
     .output = "\n" + kIntoTheVault, .after = {{kLever, C}}, .carried = 1, .roomAfter = kVault},
    {.name = "PullLeverWornMakesNoMove", .placed = {{kLever, W}}, .typed = "PULL LEVER",
     .output = "\nThe lever clunks.\n", .after = {{kLever, W}}, .worn = 1},
    {.name = "TurnLeverThatCannotTurnMakesNoMove", .placed = {{kLever, H}}, .typed = "TURN LEVER",
     .output = "\nI can't seem to turn the lever.\n"},
    {.name = "PullLeverInARoomOfAnotherSpecialNoun", .placed = {{kLever, kYard}},
     .typed = "PULL LEVER", .output = "\nThe lever clunks.\n", .roomAfter = kYard,
     .room = kYard},
    {.name = "PullHandleThatCannotBePulled", .placed = {{kHandle, kAnnex}}, .typed = "PULL HANDLE",
     .output = "\nPulling on the handle doesn't seem to work.\n", .roomAfter = kAnnex,
     .room = kAnnex},
    // The yard's special room is no room: the wheel only turns.
    {.name = "SpecialRoomThatIsNoRoomLeadsNowhere", .placed = {{kWheel, kYard}},
     .typed = "TURN WHEEL", .output = "\nTurning the wheel doesn't seem to accomplish anything.\n",
     .roomAfter = kYard, .room = kYard},
    // Touching a creature changes nothing, not even its patience.
    {.name = "PushHostileFemale", .placed = {{kWitch, H}}, .typed = "PUSH WITCH",
     .output = "\nThe witch sneers and pushes my hand away as I reach toward her.\n",
     .temperAfter = {{kWitch, 0, 0}}},
    {.name = "PushCalmMale", .placed = {{kMonk, H}}, .typed = "TOUCH MONK",
     .output = "\nThe monk is calm as my hand touches him.\n"},
    {.name = "PushHostileBeast", .placed = {{kOgre, H}}, .typed = "PUSH OGRE",
     .output = "\nThe ogre appears angry as I reach toward it.\n", .temperAfter = {{kOgre, 0, 1}}},
    {.name = "PushCalmBeast", .placed = {{kDog, H}}, .typed = "PUSH DOG",
     .output = "\nThe dog appears calm as I draw closer to it.\n"},
    // PLAY
    {.name = "PlayWithBall", .placed = {{kBall, C}}, .typed = "PLAY WITH BALL",
     .output = "\nI play with the ball for a while. Nothing significant happens.\n", .carried = 1},
    {.name = "PlayGameWithBall", .placed = {{kBall, C}}, .typed = "PLAY GAME WITH BALL",
     .output = "\nI play with the ball for a while. Nothing significant happens.\n", .carried = 1},
    {.name = "PlayFlute", .placed = {{kFlute, C}}, .typed = "PLAY FLUTE",
     .output = "\nA thin tune.\n", .carried = 1},
    {.name = "PlayBellThatIsNoToy", .placed = {{kBell, H}}, .typed = "PLAY BELL",
     .output = "\nI play with the bell for a while. Nothing significant happens.\n"},
    {.name = "PlayWithCreature", .placed = {{kDog, H}}, .typed = "PLAY WITH DOG",
     .output = "\nPlaying with the dog doesn't make much sense!\n"},
    {.name = "PlayAll", .placed = {}, .typed = "PLAY ALL",
     .output = "\nNot everything at once - one at a time!\n"},
    // CLIMB is the wood's own word for CHANGE_LOCATIONS.
    {.name = "ClimbTree", .placed = {{kTree, kWood}}, .typed = "CLIMB TREE",
     .output = "\nA treetop.\n", .roomAfter = kTreetop, .room = kWood},
    {.name = "ClimbRock", .placed = {{kRock, kWood}}, .typed = "CLIMB ROCK",
     .output = "\nI climb the rock for a while. Nothing significant happens.\n",
     .roomAfter = kWood, .room = kWood},
    {.name = "ClimbCreature", .placed = {{kDog, kWood}}, .typed = "CLIMB DOG",
     .output = "\nTo \"climb\" the dog doesn't make much sense!\n", .roomAfter = kWood,
     .room = kWood},
    {.name = "ClimbIsNoVerbElsewhere", .placed = {{kTree, H}}, .typed = "CLIMB TREE",
     .output = "\nI don't understand climb as a verb.\n"},
};

// PlayWorld is already a gtest fixture, so only the parameter interface is added; deriving from
// TestWithParam as well would bring in a second ::testing::Test base. The inherited SetUp loads
// the game file again for each row, and a failed load ends that test before its body runs.
class ManipulationTest : public PlayWorld, public ::testing::WithParamInterface<VerbRow> {};

// The body is the same for all rows, so a new case needs only a row in the table. As each row gets
// a fixture of its own, none may count on what an earlier one moved or changed.
TEST_P(ManipulationTest, GivesTheLinesAndLeavesTheWorld) { Check(GetParam()); }

// VerbRowName supplies the last part of each test's name. gtest wants these parts unique and made
// of letters, digits and underscores, so a row's name can't hold spaces.
INSTANTIATE_TEST_SUITE_P(Table, ManipulationTest, ::testing::ValuesIn(kManipulation),
                         VerbRowName);

using ManipulationWorld = PlayWorld;

// Called as the dispatcher calls them: in play the presence check answers
// first, unless the game's own commands hand such a sentence on.
TEST_F(ManipulationWorld, WhatIsNotHereIsNotSeen) {
  // Both things lie in the yard while the player is in the hall. The lever is the noun of the
  // hall's special move, so this also shows that the move can't be set off from a distance.
  Place({{kLever, kYard}, {kBall, kYard}});
  DoPull("LEVER", "", "");
  // Here the noun is empty and the lever comes as the object, the shape of TURN ON LEVER. The
  // refusal must name the lever and not the empty noun.
  DoTurn("", "ON", "LEVER");
  DoPlay("BALL");
  // These answers have no newline in front, unlike those in the table, because the verbs are
  // called directly and no typed line goes through the main loop.
  EXPECT_EQ(console_.Text(), "I see no lever here.\nI see no lever here.\nI see no ball here.\n");
  // An absent lever must stop the verb before the special move is tried, or the player would now
  // be in the vault.
  EXPECT_EQ(State().CurrentRoom, kHall);
}

// A gender outside the pronoun tables is read as a beast's.
TEST_F(ManipulationWorld, AGenderOutsideTheTablesIsABeasts) {
  Place({{kMonk, kHall}});
  // The loaded record is changed in place, which lasts only for this test since the next one loads
  // the game again. The 7 must not be used as an index into the pronouns.
  CreatureAt(kMonk)->Gender = 7;
  State().CurrentRoom = kHall;
  DoPush("MONK", "", "");
  // With his own gender the calm monk answers "The monk is calm as my hand touches him." The 7
  // changes the whole sentence and not only the pronoun: this is the line the calm dog gives, with
  // "it" at the end.
  EXPECT_EQ(console_.Text(), "The monk appears calm as I draw closer to it.\n");
}

}  // namespace
}  // namespace plyx::test_support::play

/*
 * Checks UNDO by a round trip: build a small world, copy its records, take and keep a snapshot,
 * change the fields one by one, undo, and compare with the copies. The snapshot must be both taken
 * and kept before the first change. Undo state outlives a test, so it is forgotten at the start
 * and again at the end.
 */
#include "session/undo.h"

#include <gtest/gtest.h>

#include "database/world.h"
#include "support/memory_world.h"
#include "support/scripted.h"

namespace plyx {
namespace {

using test_support::Creature;
using test_support::Noun;
using test_support::Room;

// Every field that play can change, set to something new after the
// snapshot: UNDO must give back each one as it was.
TEST(Undo, TakesBackEveryFieldThatPlayChanges) {
  // UNDO describes the room again, and this console receives that text.
  test_support::UseScriptedConsole scripted;
  test_support::StartMemoryWorld(3, 201, 300);
  ForgetUndo();
  Noun(200).Location = kCarried;
  Noun(200).Position = "under the BOX";
  // The blanks matter: the changes below differ from these texts only in leading or trailing
  // blanks, so UNDO has to restore them exactly.
  Tables().Questions[1] = "  What walks?";
  Tables().Answers[1] = "MAN";
  // Runs after the thing has been moved and before the copies are made, so the copies hold the
  // counts it leaves.
  test_support::RecountAll();
  // Room 3, not the room the player stands in, which UNDO describes again.
  const RoomRecord room = Room(3);
  // These are copies by value; references would follow the changes below and the comparisons would
  // prove nothing.
  const NounRecord noun = Noun(200);
  const CreatureRecord creature = Creature(300);
  const WorldState world = State();

  TakeLineSnapshot();
  KeepLineSnapshot();

  Room(3).Exits[0] = 2;
  Room(3).ContentsCount = 7;
  // Negated rather than set to true, so it changes whatever the starting value was.
  Room(3).Seen = !room.Seen;
  Room(3).EndsGame = true;
  Room(3).WinsGame = true;
  Noun(200).Position = "on the TABLE";
  Noun(200).AnchorNoun = 201;
  Noun(200).IsAnchor = true;
  // The thing goes from carried to lying in room 3, so UNDO must return it to the player.
  Noun(200).Location = 3;
  Noun(200).Shots = 9;
  Noun(200).ContentsCount = 4;
  Noun(200).IsOn = true;
  Noun(200).IsOpen = true;
  Noun(200).IsLocked = true;
  Noun(200).CanShoot = true;
  Creature(300).Location = 3;
  Creature(300).ContentsCount = 2;
  Creature(300).TimesAttacked = 5;
  Creature(300).TurnsWaited = 6;
  Creature(300).Follows = true;
  Creature(300).Hostile = true;
  Tables().Questions[1] = "What walks?";
  Tables().Answers[1] = " MAN ";
  State().Flags[7] = true;
  State().Variables[3] = -5;
  State().CurrentRoom = 3;

  UndoLastLine();

  EXPECT_EQ(Room(3).Exits, room.Exits);
  EXPECT_EQ(Room(3).ContentsCount, room.ContentsCount);
  EXPECT_EQ(Room(3).Seen, room.Seen);
  EXPECT_EQ(Room(3).EndsGame, room.EndsGame);
  EXPECT_EQ(Room(3).WinsGame, room.WinsGame);
  EXPECT_EQ(Noun(200).Position, noun.Position);
  EXPECT_EQ(Noun(200).AnchorNoun, noun.AnchorNoun);
  EXPECT_EQ(Noun(200).IsAnchor, noun.IsAnchor);
  EXPECT_EQ(Noun(200).Location, kCarried);
  EXPECT_EQ(Noun(200).Shots, noun.Shots);
  EXPECT_EQ(Noun(200).ContentsCount, noun.ContentsCount);
  EXPECT_EQ(Noun(200).IsOn, noun.IsOn);
  EXPECT_EQ(Noun(200).IsOpen, noun.IsOpen);
  EXPECT_EQ(Noun(200).IsLocked, noun.IsLocked);
  EXPECT_EQ(Noun(200).CanShoot, noun.CanShoot);
  EXPECT_EQ(Creature(300).Location, creature.Location);
  EXPECT_EQ(Creature(300).ContentsCount, creature.ContentsCount);
  EXPECT_EQ(Creature(300).TimesAttacked, creature.TimesAttacked);
  EXPECT_EQ(Creature(300).TurnsWaited, creature.TurnsWaited);
  EXPECT_EQ(Creature(300).Follows, creature.Follows);
  EXPECT_EQ(Creature(300).Hostile, creature.Hostile);
  EXPECT_EQ(Tables().Questions[1], "  What walks?");
  EXPECT_EQ(Tables().Answers[1], "MAN");
  EXPECT_FALSE(State().Flags[7]);
  EXPECT_EQ(State().Variables[3], world.Variables[3]);
  EXPECT_EQ(State().CurrentRoom, world.CurrentRoom);
  ForgetUndo();
}

}  // namespace
}  // namespace plyx

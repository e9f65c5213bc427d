#include <gtest/gtest.h>

#include "api/demo_game.h"
#include "api/game.h"
#include "console/game_output.h"

namespace plyx::api::test {
namespace {

using SnapshotTest = DemoGame;

TEST_F(SnapshotTest, PeekAnswersAsTheLineWouldAndLeavesTheStateByteForByte) {
  ToFirstCommand();
  Play("get lamp");
  Result<int> before = game->TakeSnapshot();
  ASSERT_TRUE(before.value) << before.error;
  Result<Answer> peeked = game->Peek("light lamp and n");
  ASSERT_TRUE(peeked.value) << peeked.error;
  EXPECT_EQ(peeked.value->status.moves, 3);
  EXPECT_NE(peeked.value->status.room, 2);
  EXPECT_TRUE(game->SameAsSnapshot(*before.value));
  EXPECT_EQ(game->CurrentStatus().room, 2);
  EXPECT_EQ(game->CurrentStatus().moves, 1);
  // The same line played for real answers as the peek did.
  Answer played = Play("light lamp and n");
  EXPECT_EQ(played.text, peeked.value->text);
}

TEST_F(SnapshotTest, RestoreTakesTheGameBackEvenFromItsEnd) {
  ToFirstCommand();
  Result<int> start = game->TakeSnapshot();
  ASSERT_TRUE(start.value);
  Play("w");
  Play("amaranth");
  ASSERT_EQ(game->CurrentStatus().ending, Ending::Won);
  Result<Status> back = game->Restore(*start.value);
  ASSERT_TRUE(back.value) << back.error;
  EXPECT_EQ(back.value->waiting, Waiting::Command);
  EXPECT_EQ(back.value->ending, Ending::None);
  EXPECT_TRUE(game->SameAsSnapshot(*start.value));
  // The game goes on from there, descriptions and all.
  Answer look = Play("look");
  EXPECT_EQ(look.text,
            "\n"
            "Grass grows long around a leaning oak. To the north the hill opens\n"
            "into a dark hollow. A rusted gate bars the way east, and a trodden\n"
            "path leads west.\n"
            "  a tin lamp\n"
            "\n"
            "Now what? ");
}

// Kept snapshots restored in turn, with play between, as a search over
// the game's states does: each comes back exactly, however often (the
// journal once kept every rollback, which doubled it at each jump until
// memory ran out).
TEST_F(SnapshotTest, KeptSnapshotsRestoredInTurnComeBackExactlyAgainAndAgain) {
  ToFirstCommand();
  Result<int> outside = game->TakeSnapshot();
  ASSERT_TRUE(outside.value);
  Play("get lamp");
  Play("light lamp");
  Play("n");
  Result<int> hollow = game->TakeSnapshot();
  ASSERT_TRUE(hollow.value);
  const int rooms[] = {*outside.value, *hollow.value};
  for (int round = 0; round < 200; ++round) {
    const int id = rooms[round % 2];
    ASSERT_TRUE(game->Restore(id).value) << "round " << round;
    ASSERT_TRUE(game->SameAsSnapshot(id)) << "round " << round;
    Play(round % 2 == 0 ? "get lamp" : "s");
    Play("drop lamp");
  }
  ASSERT_TRUE(game->Restore(*outside.value).value);
  EXPECT_EQ(game->CurrentStatus().room, 2);
  EXPECT_TRUE(game->CurrentStatus().carried.empty());
  ASSERT_TRUE(game->Restore(*hollow.value).value);
  EXPECT_NE(game->CurrentStatus().room, 2);
  EXPECT_EQ(game->CurrentStatus().carried.size(), 1u);
}

TEST_F(SnapshotTest, UndoAfterARestoreTakesBackTheLineBeforeTheSnapshot) {
  ToFirstCommand();
  Play("get lamp");
  Result<int> held = game->TakeSnapshot();
  ASSERT_TRUE(held.value);
  Play("drop lamp");
  ASSERT_TRUE(game->Restore(*held.value).value);
  Answer undone = Play("undo");
  EXPECT_TRUE(undone.status.carried.empty());
  EXPECT_EQ(undone.status.things.size(), 1u);
}

TEST_F(SnapshotTest, SnapshotsAreRefusedAwayFromACommandAndUnknownOnesNamed) {
  Result<int> atPause = game->TakeSnapshot();
  EXPECT_FALSE(atPause.value);
  EXPECT_EQ(atPause.error, "a snapshot is taken where the game waits for a command, not for return");
  Result<Status> unknown = game->Restore(42);
  EXPECT_FALSE(unknown.value);
  EXPECT_EQ(unknown.error, "no snapshot 42");
}

TEST_F(SnapshotTest, RestartGoesBackToTheFirstCommand) {
  ToFirstCommand();
  Play("get lamp");
  Play("w");
  Result<Answer> again = game->Restart();
  ASSERT_TRUE(again.value) << again.error;
  EXPECT_EQ(again.value->status.room, 2);
  EXPECT_EQ(again.value->status.moves, 0);
  EXPECT_TRUE(again.value->status.carried.empty());
}

}  // namespace
}  // namespace plyx::api::test

namespace plyx::api::test {
namespace {

using PeekTest = DemoGame;

// A peek that wins the game, and one that stops at the game's question:
// each answers as the line would, and the game goes on from before it.
TEST_F(PeekTest, AtTheEndOrAtAQuestionPutsEverythingBack) {
  ToFirstCommand();
  Result<int> before = game->TakeSnapshot();
  ASSERT_TRUE(before.value);
  Result<Answer> won = game->Peek("w then amaranth");
  ASSERT_TRUE(won.value) << won.error;
  EXPECT_EQ(won.value->status.ending, Ending::Won);
  EXPECT_TRUE(game->SameAsSnapshot(*before.value));
  Result<Answer> asked = game->Peek("quit");
  ASSERT_TRUE(asked.value) << asked.error;
  EXPECT_EQ(asked.value->status.waiting, Waiting::YesNo);
  EXPECT_TRUE(game->SameAsSnapshot(*before.value));
  EXPECT_EQ(game->CurrentStatus().waiting, Waiting::Command);
  Answer look = Play("get lamp");
  EXPECT_EQ(look.text, "\nI'm now carrying the tin lamp.\n\nNow what? ");
}

}  // namespace
}  // namespace plyx::api::test

namespace plyx::api::test {
namespace {

using PrinterTranscriptTest = DemoGame;

// The printer transcript belongs to the console, not to the snapshot: a
// peek at SCRIPT and the valid actions (which try SCRIPT) leave it off.
TEST_F(PrinterTranscriptTest, PeekAndValidActionsLeaveThePrinterTranscriptAsItWas) {
  ToFirstCommand();
  ASSERT_FALSE(ScriptingOn());
  ASSERT_TRUE(game->Peek("script").value);
  EXPECT_FALSE(ScriptingOn());
  ASSERT_TRUE(game->ValidActions().value);
  EXPECT_FALSE(ScriptingOn());
}

}  // namespace
}  // namespace plyx::api::test

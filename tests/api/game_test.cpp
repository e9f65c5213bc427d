#include "api/game.h"

#include <gtest/gtest.h>

#include "api/demo_game.h"
#include "api/transcript_steps.h"

namespace plyx::api::test {
namespace {

using GameTest = DemoGame;

// The walkthrough played through the library: every answer's text is the
// transcript's, and the states along the way are the ones worked out.
TEST_F(GameTest, TheWalkthroughWinsWithTheTranscriptsTextAtEveryLine) {
  const Steps walk = ReadTranscriptSteps("hollow/walkthrough-win.transcript");
  ASSERT_EQ(walk.steps.size(), 8u);
  // The opening's last line is the read's own: the prompt without its end.
  EXPECT_EQ(game->Opening().text, walk.opening);
  EXPECT_EQ(game->Opening().status.waiting, Waiting::Return);
  EXPECT_EQ(game->Opening().status.prompt, "                    -- Hit <RETURN> to continue --");
  for (const Step& step : walk.steps) {
    Answer answer = Play(step.line);
    EXPECT_EQ(answer.text, step.text) << "after " << step.line;
  }
  const Status end = game->CurrentStatus();
  EXPECT_EQ(end.waiting, Waiting::Ended);
  EXPECT_EQ(end.ending, Ending::Won);
  EXPECT_EQ(end.score, 20);
  EXPECT_EQ(end.possibleScore, 60);
  EXPECT_EQ(end.moves, 6);
  Result<Answer> after = game->Play("look");
  EXPECT_FALSE(after.value);
  EXPECT_EQ(after.error, "the game has ended (won)");
}

TEST_F(GameTest, TheStartUpsReadsAreReportedAsWhatTheyAre) {
  Answer instructions = Play("");
  EXPECT_EQ(instructions.status.waiting, Waiting::YesNo);
  EXPECT_EQ(instructions.status.prompt, "Would you like to read the instructions ? ");
  Answer first = Play("n");
  EXPECT_EQ(first.status.waiting, Waiting::Command);
  EXPECT_EQ(first.status.prompt, "Now what? ");
  EXPECT_EQ(first.status.room, 2);
  EXPECT_EQ(first.status.moves, 0);
  ASSERT_EQ(first.status.things.size(), 1u);
  EXPECT_EQ(first.status.things[0].name, "lamp");
  EXPECT_EQ(first.status.things[0].adjective, "tin");
}

TEST_F(GameTest, TakingTheLampShowsInWhatIsCarried) {
  ToFirstCommand();
  Answer taken = Play("get lamp");
  ASSERT_EQ(taken.status.carried.size(), 1u);
  EXPECT_EQ(taken.status.carried[0].name, "lamp");
  EXPECT_TRUE(taken.status.things.empty());
  EXPECT_EQ(taken.status.moves, 1);
}

// A death, the offer to come back declined: the game ends as a death.
TEST_F(GameTest, ADeathDeclinedEndsAsDied) {
  const Steps walk = ReadTranscriptSteps("hollow/walkthrough-die-quit.transcript");
  // Up to the offer after the fall into the well.
  for (const Step& step : walk.steps) {
    if (step.line == "yes") break;
    Play(step.line);
  }
  ASSERT_EQ(game->CurrentStatus().waiting, Waiting::YesNo);
  EXPECT_EQ(game->CurrentStatus().prompt, "I'd like a chance to back up and try this again. Ok? ");
  Answer gone = Play("no");
  EXPECT_EQ(gone.status.waiting, Waiting::Ended);
  EXPECT_EQ(gone.status.ending, Ending::Died);
}

TEST_F(GameTest, AConfirmedQuitEndsAsQuit) {
  ToFirstCommand();
  Answer asked = Play("quit");
  EXPECT_EQ(asked.status.waiting, Waiting::YesNo);
  EXPECT_EQ(asked.status.prompt, "YOU WANT TO QUIT!?! Are you sure? (y/n) ");
  Answer quit = Play("y");
  EXPECT_EQ(quit.text,
            "OK - quitting game.\n"
            "I visited 1 locations (out of 11), in 1 turns.\n"
            "You scored 0 out of a possible 60 points.\n"
            "(This game was SAVEd 0 times and RESTOREd 0 times.)\n");
  EXPECT_EQ(quit.status.ending, Ending::Quit);
}

TEST_F(GameTest, TheEndOfInputEndsTheGameWithItsReport) {
  ToFirstCommand();
  Result<Answer> ended = game->EndInput();
  ASSERT_TRUE(ended.value);
  EXPECT_EQ(ended.value->text,
            "\n"
            "I visited 1 locations (out of 11), in 0 turns.\n"
            "You scored 0 out of a possible 60 points.\n"
            "(This game was SAVEd 0 times and RESTOREd 0 times.)\n");
  EXPECT_EQ(ended.value->status.ending, Ending::EndOfInput);
}

}  // namespace
}  // namespace plyx::api::test

namespace plyx::api::test {
namespace {

// The riddle at the gate and the sundial's number prompt, on the way of
// the gate walkthrough; every answer's text is the transcript's.
TEST_F(GameTest, TheGamesQuestionAndNumberPromptAreReportedAsSuch) {
  const Steps walk = ReadTranscriptSteps("hollow/walkthrough-gate-lever-boggart.transcript");
  for (const Step& step : walk.steps) {
    Answer answer = Play(step.line);
    EXPECT_EQ(answer.text, step.text) << "after " << step.line;
    if (step.line == "knock") {
      EXPECT_EQ(answer.status.waiting, Waiting::Question);
      EXPECT_EQ(answer.status.prompt, "What has roots that nobody sees, and is taller than trees? ");
    }
    if (step.line == "turn dial") {
      EXPECT_EQ(answer.status.waiting, Waiting::Number);
      EXPECT_EQ(answer.status.prompt, "What number (from 1 to 12) ? ");
    }
  }
}

}  // namespace
}  // namespace plyx::api::test

namespace plyx::api::test {
namespace {

// A room that ends the game without a win or a death: the smallest game
// that has one.
TEST(GameEndings, AnEndingRoomIsReportedAsSuch) {
  test_support::ScratchDirectory directory;
  std::string error;
  ASSERT_TRUE(test_support::WriteGameHere("game EDGE\nstart hall\n"
                                          "room hall\n  name The Hall\n  north gate\n  description\n  | A hall.\n"
                                          "room gate\n  name The Gate\n  endsgame\n  description\n  | The way out.\n",
                                          error))
      << error;
  Result<std::unique_ptr<Game>> opened = Game::Open("EDGE", 1);
  ASSERT_TRUE(opened.value) << opened.error;
  Game& game = **opened.value;
  ASSERT_EQ(game.CurrentStatus().waiting, Waiting::Command);
  Result<Answer> out = game.Play("north");
  ASSERT_TRUE(out.value) << out.error;
  EXPECT_EQ(out.value->status.waiting, Waiting::Ended);
  EXPECT_EQ(out.value->status.ending, Ending::EndingRoom);
  EXPECT_EQ(out.value->status.roomName, "The Gate");
}

// A second game in the same process is refused: the game's state is the
// process's.
TEST(GameEndings, OneGameAtATimeInAProcess) {
  test_support::ScratchDirectory directory;
  std::string error;
  ASSERT_TRUE(test_support::WriteGameHere("game ONE\nstart hall\nroom hall\n  name The Hall\n", error)) << error;
  Result<std::unique_ptr<Game>> first = Game::Open("ONE", 1);
  ASSERT_TRUE(first.value) << first.error;
  Result<std::unique_ptr<Game>> second = Game::Open("ONE", 1);
  EXPECT_FALSE(second.value);
  EXPECT_EQ(second.error, "a game is already open in this process");
}

TEST(GameEndings, AGameThatIsNotThereIsRefusedWithTheGamesOwnWords) {
  test_support::ScratchDirectory directory;
  Result<std::unique_ptr<Game>> opened = Game::Open("NOSUCH", 1);
  ASSERT_FALSE(opened.value);
  EXPECT_EQ(opened.error,
            "Final version data file not present on default drive.\n"
            "You need to compile your adventure, before playing it.\n"
            "(i.e., First \"GRINDLE VORTHANE\")\n"
            "PLYX program terminated.");
}

}  // namespace
}  // namespace plyx::api::test

// Two rulings on the turn: SHOW SCORE reaches the score report, and a
// QUIT that the presence check refuses does not end the game.
#include <string>

#include "engine_world.h"
#include "session/line_commands.h"

namespace plyx::test_support {
namespace {

using TurnRulings = EngineWorld;

TEST_F(TurnRulings, ShowScoreGivesTheReport) {
  std::string error;
  ASSERT_TRUE(Load("", error)) << error;
  EXPECT_EQ(Type("SHOW SCORE"),
            "\n"
            "I visited 0 locations (out of 2), in 1 turns.\n"
            "You scored 0 out of a possible 0 points.\n"
            "(This game was SAVEd 0 times and RESTOREd 0 times.)\n");
  EXPECT_EQ(Type("GET SCORE"), "\nI don't understand score as a noun.\n");
}

TEST_F(TurnRulings, AQuitThatThePresenceCheckRefusesGoesOn) {
  std::string error;
  ASSERT_TRUE(Load("", error)) << error;
  NounAt(kLamp)->Location = kYard;
  EXPECT_EQ(Type("QUIT LAMP"), "\nWhat lamp?  There is no lamp here.\n");
  EXPECT_FALSE(GameIsOver());
  // The next command is played as ever.
  EXPECT_EQ(Type("WAIT"), "\nTime passes...\n");
  EXPECT_FALSE(GameIsOver());
}

TEST_F(TurnRulings, AQuitAskedAndConfirmedEnds) {
  std::string error;
  ASSERT_TRUE(Load("", error)) << error;
  AddKeys("Y\r");
  EXPECT_EQ(Type("QUIT LAMP"),
            "\nYOU WANT TO QUIT!?! Are you sure? (y/n) Y\nOK - quitting game.\n");
  EXPECT_TRUE(GameIsOver());
}

// The game's own command that takes the QUIT ends the game, asked or not.
TEST_F(TurnRulings, AQuitTakenByTheGamesCommandStillEnds) {
  std::string error;
  ASSERT_TRUE(Load("command QUIT\n  DoneWithTurn\n", error)) << error;
  NounAt(kLamp)->Location = kYard;
  EXPECT_EQ(Type("QUIT LAMP"), "\n");
  EXPECT_TRUE(GameIsOver());
}

}  // namespace
}  // namespace plyx::test_support

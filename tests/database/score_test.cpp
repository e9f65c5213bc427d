// The score: what counts, and what a game without a treasure room leaves
// out.
#include "database/score.h"

#include <gtest/gtest.h>

#include "database/world.h"
#include "support/memory_world.h"
#include "support/scripted.h"

namespace plyx {
namespace {

using test_support::Noun;
using test_support::Room;

TEST(ScoreTest, NoTreasureRoomMeansThingsNowhereDoNotScore) {
  test_support::UseScriptedConsole console;
  test_support::StartMemoryWorld(3, 201, 0);
  State().TreasureRoom = 0;
  Noun(200).Points = 9;  // nowhere: eaten or not yet in play
  Noun(201).Points = 4;
  Noun(201).Location = kCarried;
  test_support::RecountAll();
  EXPECT_EQ(CurrentScore(), 4);
}

TEST(ScoreTest, TheTreasureRoomCountsWhereverThePlayerIs) {
  test_support::UseScriptedConsole console;
  test_support::StartMemoryWorld(3, 200, 0);
  State().TreasureRoom = 3;
  Noun(200).Points = 9;
  Noun(200).Location = 3;
  test_support::RecountAll();
  EXPECT_EQ(CurrentScore(), 9);
}

TEST(ScoreTest, SumsWrapAtSixteenBits) {
  test_support::UseScriptedConsole console;
  test_support::StartMemoryWorld(3, 199, 0);
  State().BonusScore = 32767;
  Room(2).Seen = true;
  Room(2).Points = 1;
  EXPECT_EQ(CurrentScore(), -32768);
}

TEST(ScoreTest, ThePossibleScoreAndTheRoomsOfTheReport) {
  struct Case {
    const char* name;
    int16 maxScore;
    int16 possible;
  } cases[] = {
      {"no maximum: the named records' points", 0, 2 + 8 + 16 + 32},
      {"a negative maximum is none", -5, 2 + 8 + 16 + 32},
      {"the game's maximum", 70, 70},
  };
  for (const Case& c : cases) {
    test_support::UseScriptedConsole console;
    // Rooms 2..4 (4 named "none"), nouns 200..201 (201 "none"), creature 300.
    test_support::StartMemoryWorld(4, 201, 300);
    State().MaxScore = c.maxScore;
    State().BonusScore = 64;  // scores, but is never possible
    Room(2).Points = 2;
    Room(3).Points = 8;
    Room(4).Points = 128;
    Room(4).Name = "none";
    Room(4).Seen = true;
    Noun(200).Points = 16;
    Noun(201).Points = 256;
    Noun(201).Name = "none";
    test_support::Creature(300).Points = 32;
    EXPECT_EQ(PossibleScore(), c.possible) << c.name;
    EXPECT_EQ(RealRoomCount(), 2) << c.name;
    EXPECT_EQ(VisitedRoomCount(), 1) << c.name;
    // A room named "none" that is seen still scores.
    EXPECT_EQ(CurrentScore(), 64 + 128) << c.name;
  }
}

}  // namespace
}  // namespace plyx

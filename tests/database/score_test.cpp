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
  test::UseScriptedConsole console;
  test_support::StartMemoryWorld(3, 201, 0);
  State().TreasureRoom = 0;
  Noun(200).Points = 9;  // nowhere: eaten or not yet in play
  Noun(201).Points = 4;
  Noun(201).Location = kCarried;
  test_support::RecountAll();
  EXPECT_EQ(CurrentScore(), 4);
}

TEST(ScoreTest, TheTreasureRoomCountsWhereverThePlayerIs) {
  test::UseScriptedConsole console;
  test_support::StartMemoryWorld(3, 200, 0);
  State().TreasureRoom = 3;
  Noun(200).Points = 9;
  Noun(200).Location = 3;
  test_support::RecountAll();
  EXPECT_EQ(CurrentScore(), 9);
}

TEST(ScoreTest, SumsWrapAtSixteenBits) {
  test::UseScriptedConsole console;
  test_support::StartMemoryWorld(3, 199, 0);
  State().BonusScore = 32767;
  Room(2).Seen = true;
  Room(2).Points = 1;
  EXPECT_EQ(CurrentScore(), -32768);
}

}  // namespace
}  // namespace plyx

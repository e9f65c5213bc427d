// The counters that run at the end of every turn.
#include "verbs/creatures_turn.h"

#include <gtest/gtest.h>

#include "database/world.h"
#include "support/memory_world.h"

namespace plyx {
namespace {

TEST(CreaturesTurnTest, RunningCountersAdvanceAndWrap) {
  test_support::StartMemoryWorld(2, 199, 0);
  auto& counters = State().Counters;
  counters[0] = 0;
  counters[1] = 1;
  counters[2] = -5;
  counters[25] = 32767;
  CreaturesTakeTurn();
  EXPECT_EQ(counters[0], 0);
  EXPECT_EQ(counters[1], 2);
  EXPECT_EQ(counters[2], -5);
  // Past the top it wraps to a negative number, and a negative one stands.
  EXPECT_EQ(counters[25], -32768);
  CreaturesTakeTurn();
  EXPECT_EQ(counters[25], -32768);
}

}  // namespace
}  // namespace plyx

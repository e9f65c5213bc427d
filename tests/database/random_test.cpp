/*
 * Checks that the random numbers repeat for a given seed, stay from 0 up to but not including the
 * range, and are 0 for a range of 1 or less.
 */
#include "database/random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace plyx {
namespace {

// Seeds first, so earlier draws in the shared generator have no influence on the result.
std::vector<int16> Draws(std::uint32_t seed, int16 n, int count) {
  SeedRandom(seed);
  std::vector<int16> values;
  for (int i = 0; i < count; ++i) values.push_back(Random(n));
  return values;
}

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
  EXPECT_EQ(Draws(42, 1000, 200), Draws(42, 1000, 200));
  EXPECT_EQ(Draws(0, 7, 50), Draws(0, 7, 50));
  EXPECT_NE(Draws(1, 1000, 50), Draws(2, 1000, 50));
}

TEST(RandomTest, NoRangeGivesZero) {
  SeedRandom(7);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(1), 0);
    EXPECT_EQ(Random(-5), 0);
    EXPECT_EQ(Random(-32768), 0);
  }
}

TEST(RandomTest, ValuesStayInRangeAndAllOccur) {
  const int16 ranges[] = {2, 6, 10, 100};
  for (int16 n : ranges) {
    SeedRandom(12345);
    std::set<int16> seen;
    for (int i = 0; i < 100 * n; ++i) {
      const int16 value = Random(n);
      ASSERT_GE(value, 0) << "range " << n;
      ASSERT_LT(value, n) << "range " << n;
      seen.insert(value);
    }
    // With the bounds checked above, n different values mean that each of 0..n-1 occurred.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(n)) << "range " << n;
  }
  SeedRandom(99);
  for (int i = 0; i < 1000; ++i) {
    // The largest int16 range; here just the bounds are checked.
    const int16 value = Random(32767);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 32767);
  }
}

}  // namespace
}  // namespace plyx

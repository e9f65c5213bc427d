// The count invariant of the world: every place's count equals the number
// of nouns located there.
#pragma once
#include <gtest/gtest.h>

namespace plyx::test_support {

// Checks CARRIED, WORN and every room, noun and creature that has a
// record; the failure names each place whose count is off.
::testing::AssertionResult CountsAreConsistent();

}  // namespace plyx::test_support

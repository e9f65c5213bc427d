// The game's pseudo-random numbers. One generator for the whole game; the
// same seed gives the same sequence on every platform and library.
#pragma once
#include <cstdint>

#include "database/int16.h"

namespace plyx {

void SeedRandom(std::uint32_t seed);
// The state the program starts with, before any seed (used by tests).
void ResetRandom();
// A whole number from 0 to n - 1, each equally likely; 0 when n is 0 or
// below.
int16 Random(int16 n);

// The generator's whole state, so that a snapshot of the game can put the
// sequence back where it was.
std::uint64_t RandomState();
void SetRandomState(std::uint64_t state);

}  // namespace plyx

// The clock: the random seed and timed waits.
#pragma once
#include <cstdint>

namespace plyx {

// A seed for the random numbers taken from the clock.
std::uint32_t SeedFromClock();

// With --no-delay every timed wait takes no time, in every console.
void SetNoDelay(bool on);
bool NoDelay();

// Waits `milliseconds`, or not at all with --no-delay.
void SleepMilliseconds(int milliseconds);

}  // namespace plyx

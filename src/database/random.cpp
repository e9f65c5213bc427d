#include "database/random.h"

namespace plyx {
namespace {

// xorshift64* over a state that is never zero; the seed is spread over the
// 64 bits with one splitmix64 step so that nearby seeds start far apart.
constexpr std::uint64_t kUnseeded = 0x9E3779B97F4A7C15ULL;
std::uint64_t g_state = kUnseeded;

std::uint64_t Spread(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

std::uint32_t Next32() {
  g_state ^= g_state >> 12;
  g_state ^= g_state << 25;
  g_state ^= g_state >> 27;
  return static_cast<std::uint32_t>((g_state * 0x2545F4914F6CDD1DULL) >> 32);
}

}  // namespace

void SeedRandom(std::uint32_t seed) {
  g_state = Spread(seed);
  if (g_state == 0) g_state = kUnseeded;
}

void ResetRandom() { g_state = kUnseeded; }

int16 Random(int16 n) {
  if (n <= 0) return 0;
  const auto range = static_cast<std::uint32_t>(n);
  // Draws at or above the largest multiple of the range are thrown away so
  // that every result is equally likely.
  const std::uint32_t limit = UINT32_MAX - UINT32_MAX % range;
  std::uint32_t draw = Next32();
  while (draw >= limit) draw = Next32();
  return static_cast<int16>(draw % range);
}

std::uint64_t RandomState() { return g_state; }

void SetRandomState(std::uint64_t state) { g_state = state == 0 ? 0x9E3779B97F4A7C15ULL : state; }

}  // namespace plyx

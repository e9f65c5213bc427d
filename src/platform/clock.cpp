#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace plyx {
namespace {
bool g_noDelay = false;
}

std::uint32_t SeedFromClock() {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  auto ticks = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
  return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

void SetNoDelay(bool on) { g_noDelay = on; }
bool NoDelay() { return g_noDelay; }

void SleepMilliseconds(int milliseconds) {
  if (g_noDelay || milliseconds <= 0) return;
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace plyx

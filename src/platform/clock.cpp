#include "platform/clock.h"

#include <time.h>

#include <cerrno>
#include <chrono>

#include "platform/stop_signals.h"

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
  // Ctrl-C, termination and a hang-up cut a wait short: the program is to
  // end, and the next read says so.
  struct timespec left {milliseconds / 1000, (milliseconds % 1000) * 1000000L};
  while (nanosleep(&left, &left) == -1 && errno == EINTR && !StopRequested()) {
  }
}

}  // namespace plyx

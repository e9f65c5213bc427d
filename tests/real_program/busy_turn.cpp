// A legal game can keep one turn busy for seconds: every command asks where
// the deepest of 100 nested containers is, the chain loops back on itself,
// and the redirections go round as often as the guard allows. Ctrl-C or
// termination sent in the middle of such a line ends the game at once (the
// score report, exit status 0), not once the line is done.
#include <signal.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "gamewriter/gamewriter.h"
#include "real_program.h"
#include "support/scratch_dir.h"
#include "worst_turn_game.h"

namespace plyx_real_program {
namespace {

using namespace std::chrono_literals;

// Each WAIT runs two passes of 100 redirection rounds; the guard says so
// once for each pass it ends.
const std::string kGuard = "ERROR: too many redirections";
constexpr int kWaits = 8;

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(BusyTurn, AStopSignalEndsABusyLineAtOnce) {
  plyx::test_support::ScratchDirectory scratch;
  std::string error;
  ASSERT_TRUE(plyx::gamewriter::WriteGameFromSource(
      plyx::bench::WorstTurnSource(plyx::bench::WorstQuestion::DeepThing, true, "BUSY"), ".", error))
      << error;
  for (int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    RealProgram plyx({"--plain", "--no-delay", "BUSY"}, RealProgram::Over::Pipes);
    ASSERT_TRUE(plyx.WaitFor("Now what? ")) << plyx.Shown();
    std::string line = "WAIT";
    for (int i = 1; i < kWaits; ++i) line += " AND WAIT";
    plyx.Type(line + "\n");
    // The line takes seconds; what it writes is shown only once it is done.
    std::this_thread::sleep_for(300ms);
    const auto sent = std::chrono::steady_clock::now();
    plyx.Signal(signal);
    const Ending ending = plyx.Wait();
    const auto took = std::chrono::steady_clock::now() - sent;
    EXPECT_TRUE(ending.exited && ending.status == 0) << Describe(ending);
    EXPECT_LT(Count(plyx.Shown(), kGuard), 2 * kWaits) << "the line ran to its end";
    EXPECT_NE(plyx.Shown().find("You scored "), std::string::npos) << plyx.Shown();
    // Generous for a loaded machine; the stop itself is checked every 16
    // commands, a few milliseconds at most.
    EXPECT_LT(took, 2s);
  }
}

}  // namespace
}  // namespace plyx_real_program

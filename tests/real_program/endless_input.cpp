// Input that never ends: every line is played as it comes, the memory
// stays where it was after the first lines, and a stop signal ends the
// game as the end of input does (a line end, the score report, status 0).
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <string>

#include "real_program.h"
#include "support/scratch_dir.h"

namespace plyx_real_program {
namespace {

// A program that held on to what it read would grow by far more: the lines
// typed are five megabytes.
constexpr long kAllowedGrowthKilobytes = 2048;

// The peak of a session of `lines` typed commands, ended by SIGTERM while
// the program waits for the next one.
long PeakOfEndlessSession(int lines) {
  RealProgram plyx({"--no-delay", "ENDS"}, RealProgram::Over::Pipes);
  plyx.Type("\n");
  std::string batch;
  for (int i = 0; i < 100; ++i) batch += "look\n";
  for (int i = 0; i < lines; i += 100) plyx.Type(batch);
  // A last word that is no verb: once it is answered, every line was played.
  plyx.Type("xyzzy\n");
  EXPECT_TRUE(plyx.WaitFor("I don't understand xyzzy as a verb.", std::chrono::seconds(120)));
  plyx.Signal(SIGTERM);
  const Ending ending = plyx.Wait(std::chrono::seconds(120));
  EXPECT_TRUE(ending.exited && ending.status == 0) << Describe(ending);
  EXPECT_NE(plyx.Shown().find("You scored 0 out of a possible 0 points."), std::string::npos);
  return ending.peakKilobytes;
}

TEST(EndlessInput, EveryLineIsPlayedInTheSameMemoryUntilAStopSignal) {
#if defined(__SANITIZE_ADDRESS__)
  // AddressSanitizer holds freed memory back for a while (its quarantine),
  // so that a long session would seem to grow with all it ever freed.
  const char* options = std::getenv("ASAN_OPTIONS");
  setenv("ASAN_OPTIONS",
         (std::string(options ? options : "") + ":quarantine_size_mb=1").c_str(), 1);
#endif
  plyx::test_support::ScratchDirectory scratch;
  WriteEndsGame();
  const long few = PeakOfEndlessSession(200);
  const long many = PeakOfEndlessSession(1'000'000);
  EXPECT_LT(many - few, kAllowedGrowthKilobytes) << few << " kB against " << many << " kB";
}

}  // namespace
}  // namespace plyx_real_program

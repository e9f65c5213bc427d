// A line of 16 MB typed where the game reads a line costs no memory: the
// reader keeps what it uses and lets the rest go as it comes. The peak
// resident size that the system accounts to the program is compared with
// the same session in which a short line is typed instead.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "real_program.h"
#include "support/scratch_dir.h"

namespace plyx_real_program {
namespace {

constexpr std::size_t kLongLine = 16u << 20;
// Kept whole, the line alone would be 16 MB, its copies more; the reader's
// own buffers are a few kB.
constexpr long kAllowedGrowthKilobytes = 8 * 1024;

// The peak of a session whose line at the read under test is `length`
// times "x".
long PeakOf(const std::string& before, std::size_t length, const std::string& after) {
  RealProgram plyx({"--no-delay", "ENDS"}, RealProgram::Over::Pipes);
  plyx.Type(before);
  plyx.TypeMany('x', length);
  plyx.Type("\n" + after);
  plyx.CloseInput();
  Ending ending = plyx.Wait(std::chrono::seconds(240));
  EXPECT_TRUE(ending.exited && ending.status == 0) << Describe(ending);
  EXPECT_NE(plyx.Shown().find("You scored 0 out of a possible 0 points."), std::string::npos);
  return ending.peakKilobytes;
}

struct LongLineCase {
  const char* name;
  std::string before;  // the keys up to the read that gets the long line
  std::string after;   // the keys after it
};

const LongLineCase kCases[] = {
    {"at the Hit RETURN pause", "", "quit\ny\n"},
    {"at the command prompt, the transcript on", "\nscript\n", "quit\ny\n"},
    {"as the answer to the quit question", "\nquit\n", "quit\ny\n"},
};

TEST(LongLines, ALineOfSixteenMegabytesCostsNoMemory) {
  plyx::test_support::ScratchDirectory scratch;
  WriteEndsGame();
  for (const LongLineCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const long shortLine = PeakOf(c.before, 1, c.after);
    const long longLine = PeakOf(c.before, kLongLine, c.after);
    EXPECT_LT(longLine - shortLine, kAllowedGrowthKilobytes);
    std::cout << c.name << ": peak " << longLine << " kB against " << shortLine << " kB\n";
  }
}

}  // namespace
}  // namespace plyx_real_program

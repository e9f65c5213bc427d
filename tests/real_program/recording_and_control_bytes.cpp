// --record into files that cannot take it (a full device, a FIFO nobody
// reads, a FIFO whose reader stalls) never stops the game or hangs it:
// one line says so and play goes on, and the stop signals end a write
// that waits. And no control byte of a game's text reaches the terminal
// raw through the plain console.
#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "gamewriter/gamewriter.h"
#include "real_program.h"
#include "support/scratch_dir.h"

namespace plyx_real_program {
namespace {

using namespace std::chrono_literals;

class Recording : public ::testing::Test {
 protected:
  void SetUp() override { WriteEndsGame(); }
  plyx::test_support::ScratchDirectory scratch;
};

TEST_F(Recording, AFullDeviceIsSaidInOneLineAndPlayGoesOn) {
  RealProgram plyx({"--no-delay", "--record", "/dev/full", "ENDS"}, RealProgram::Over::Pipes);
  plyx.Type("\nwait\n");
  plyx.CloseInput();
  Ending ending = plyx.Wait();
  EXPECT_TRUE(ending.exited && ending.status == 0) << Describe(ending);
  const std::string& shown = plyx.Shown();
  EXPECT_NE(shown.find("plyx: cannot record the keys into /dev/full (No space left on device); "
                       "the game goes on without a recording.\n"),
            std::string::npos)
      << shown;
  EXPECT_NE(shown.find("Now what? WAIT\n\nTime passes...\n"), std::string::npos) << shown;
}

TEST_F(Recording, AFifoNobodyReadsIsSaidAtOnceAndPlayGoesOn) {
  ASSERT_EQ(mkfifo("keys", 0600), 0);
  RealProgram plyx({"--no-delay", "--record", "keys", "ENDS"}, RealProgram::Over::Pipes);
  plyx.Type("\nwait\n");
  plyx.CloseInput();
  Ending ending = plyx.Wait(10s);
  EXPECT_TRUE(ending.exited && ending.status == 0) << Describe(ending);
  const std::string& shown = plyx.Shown();
  EXPECT_NE(shown.find("plyx: cannot record the keys into keys (No such device or address); "
                       "the game goes on without a recording.\n"),
            std::string::npos)
      << shown;
  EXPECT_NE(shown.find("Time passes...\n"), std::string::npos) << shown;
}

// The reader opens the FIFO and never reads: once the FIFO is full the
// recording waits, and termination ends the game at once.
TEST_F(Recording, TerminationEndsAWriteThatWaitsForAStalledReader) {
  ASSERT_EQ(mkfifo("keys", 0600), 0);
  const int reader = open("keys", O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  RealProgram plyx({"--no-delay", "--record", "keys", "ENDS"}, RealProgram::Over::Pipes);
  plyx.Type("\n");
  ASSERT_TRUE(plyx.WaitFor("Now what? ")) << plyx.Shown();
  const int capacity = fcntl(reader, F_GETPIPE_SZ);
  ASSERT_GT(capacity, 0);
  // More keys than the FIFO holds, fewer than it and the program's own
  // input together hold, so that typing them never waits.
  plyx.TypeMany('a', static_cast<std::size_t>(capacity) + 1000);
  int held = 0;
  for (int i = 0; i < 400 && held < capacity; ++i) {
    std::this_thread::sleep_for(50ms);
    ioctl(reader, FIONREAD, &held);
  }
  ASSERT_EQ(held, capacity) << "the recording never filled the FIFO";
  const auto sent = std::chrono::steady_clock::now();
  plyx.Signal(SIGTERM);
  Ending ending = plyx.Wait(1s);
  EXPECT_TRUE(ending.exited && ending.status == 0) << Describe(ending);
  EXPECT_LT(std::chrono::steady_clock::now() - sent, 1s);
  close(reader);
}

// The recording passes on what the console it records says of itself: on
// a terminal that echoes typed keys, the plain console leaves the echo to
// it, recording or not.
TEST_F(Recording, ThePlainConsoleOnATerminalStillLeavesTheEchoToIt) {
  RealProgram plyx({"--plain", "--no-delay", "--record", "keys", "ENDS"}, RealProgram::Over::Terminal, 80, 25);
  ASSERT_TRUE(plyx.WaitFor("-- Hit <RETURN> to continue --")) << plyx.Shown();
  plyx.Type("\r");
  ASSERT_TRUE(plyx.WaitFor("Now what? "));
  plyx.Type("wait\r");
  ASSERT_TRUE(plyx.WaitFor("Time passes...\r\n")) << plyx.Shown();
  EXPECT_NE(plyx.Shown().find("Now what? wait\r\n\r\nTime passes...\r\n"), std::string::npos) << plyx.Shown();
  EXPECT_EQ(plyx.Shown().find("WAIT"), std::string::npos) << plyx.Shown();
  plyx.CloseInput();
  plyx.Wait();
}

// An escape sequence in a room's description (ESC [ 2 J clears a
// terminal), a bell and a tab: each byte shows its code page 437 picture.
TEST(PlainConsoleOfTheRealProgram, ShowsNoRawControlByteOfTheGame) {
  plyx::test_support::ScratchDirectory scratch;
  const std::string source =
      "game BYTES\n"
      "start hall\n"
      "\n"
      "room hall\n"
      "  name The Hall\n"
      "  description\n"
      "  | Bare\x1b[2J walls\x07 and\t more.\n";
  std::string error;
  ASSERT_TRUE(plyx::gamewriter::WriteGameFromSource(source, ".", error)) << error;
  RealProgram plyx({"--no-delay", "BYTES"}, RealProgram::Over::Pipes);
  plyx.Type("look\n");
  plyx.CloseInput();
  Ending ending = plyx.Wait();
  EXPECT_TRUE(ending.exited && ending.status == 0) << Describe(ending);
  const std::string& shown = plyx.Shown();
  EXPECT_NE(shown.find("Bare\u2190[2J walls\u2022 and\u25cb more."), std::string::npos) << shown;
  for (char c : shown) {
    const bool allowed = c == '\n' || static_cast<unsigned char>(c) >= 32;
    EXPECT_TRUE(allowed) << "raw control byte " << static_cast<int>(c) << " in " << shown;
    if (!allowed) break;
  }
}

}  // namespace
}  // namespace plyx_real_program

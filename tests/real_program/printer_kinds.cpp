// What the printer file may be: a FIFO nobody reads and a directory make
// the printer not ready at once (the game goes on); a FIFO with a reader
// gets the transcript as it is printed; a character device is printed
// into; a line left open is on the page when the program ends.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "real_program.h"
#include "support/scratch_dir.h"

namespace plyx_real_program {
namespace {

using namespace std::chrono_literals;
const std::string kNotReady = " *** Printer is not ready to Print ***";
// The page of SCRIPT, LOOK, UNSCRIPT in the game ENDS: the empty line before
// the prompt, the command typed once, the empty line with which every
// command begins, the room's header (shown only with the transcript on)
// and its text, then the same for UNSCRIPT.
const std::string kLookPage =
    "\nNow what? LOOK\n\n<< The Hall >>\nA bare hall.\n\nNow what? UNSCRIPT\n\n";

class PrinterKinds : public ::testing::Test {
 protected:
  void SetUp() override { WriteEndsGame(); }
  plyx::test_support::ScratchDirectory scratch;
};

// SCRIPT and the lines after it, answered one by one: a printer that
// cannot be opened at once must not hold the game up. The limits only
// keep a hanging program from hanging the test.
void ScriptLookUnscriptQuit(RealProgram& plyx, bool ready) {
  ASSERT_TRUE(plyx.WaitFor("-- Hit <RETURN> to continue --"));
  plyx.Type("\n");
  ASSERT_TRUE(plyx.WaitFor("Now what? "));
  plyx.Type("script\n");
  if (!ready) {
    ASSERT_TRUE(plyx.WaitFor(kNotReady, 10s)) << plyx.Shown();
  }
  plyx.Type("look\n");
  ASSERT_TRUE(plyx.WaitFor("Now what? LOOK")) << plyx.Shown();
  plyx.Type("unscript\nquit\ny\n");
  Ending ending = plyx.Wait();
  EXPECT_TRUE(ending.exited && ending.status == 0) << Describe(ending);
}

TEST_F(PrinterKinds, AFifoThatNobodyReadsIsNotReadyAndTheGameGoesOn) {
  ASSERT_EQ(mkfifo("ENDS.PRN", 0600), 0);
  RealProgram plyx({"--no-delay", "ENDS"}, RealProgram::Over::Pipes);
  ScriptLookUnscriptQuit(plyx, false);
  // LOOK after the refusal was played: its room text follows the line.
  const std::string& shown = plyx.Shown();
  std::size_t refusal = shown.find(kNotReady);
  ASSERT_NE(refusal, std::string::npos);
  EXPECT_NE(shown.find("A bare hall.", refusal), std::string::npos);
}

TEST_F(PrinterKinds, ADirectoryIsNotReady) {
  std::filesystem::create_directory("ENDS.PRN");
  RealProgram plyx({"--no-delay", "ENDS"}, RealProgram::Over::Pipes);
  ScriptLookUnscriptQuit(plyx, false);
}

TEST_F(PrinterKinds, AFifoWithAReaderGetsTheTranscript) {
  ASSERT_EQ(mkfifo("print-pipe", 0600), 0);
  // The reader is there before the program starts, as a print pipe is.
  int reader = open("print-pipe", O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  RealProgram plyx({"--no-delay", "--printer", "print-pipe", "ENDS"}, RealProgram::Over::Pipes);
  ScriptLookUnscriptQuit(plyx, true);
  std::string page;
  char buffer[4096];
  ssize_t n;
  while ((n = read(reader, buffer, sizeof buffer)) > 0) page.append(buffer, static_cast<std::size_t>(n));
  close(reader);
  EXPECT_EQ(page, kLookPage);
  EXPECT_EQ(plyx.Shown().find(kNotReady), std::string::npos);
}

TEST_F(PrinterKinds, ACharacterDeviceIsPrintedInto) {
  RealProgram plyx({"--no-delay", "--printer", "/dev/null", "ENDS"}, RealProgram::Over::Pipes);
  ScriptLookUnscriptQuit(plyx, true);
  EXPECT_EQ(plyx.Shown().find(kNotReady), std::string::npos);
}

TEST_F(PrinterKinds, ARegularFileGetsThePage) {
  RealProgram plyx({"--no-delay", "ENDS"}, RealProgram::Over::Pipes);
  ScriptLookUnscriptQuit(plyx, true);
  EXPECT_EQ(plyx::test_support::ReadFileBytes("ENDS.PRN"), kLookPage);
}

// A hang-up ends the program at once, with the transcript on and a command
// half typed: the line in progress is still printed.
TEST_F(PrinterKinds, TheLineInProgressIsPrintedWhenTheProgramEnds) {
  RealProgram plyx({"--no-delay", "ENDS"}, RealProgram::Over::Pipes);
  ASSERT_TRUE(plyx.WaitFor("-- Hit <RETURN> to continue --"));
  plyx.Type("\nscript\nlo");
  ASSERT_TRUE(plyx.WaitFor("Now what? LO"));
  plyx.Signal(SIGHUP);
  Ending ending = plyx.Wait();
  EXPECT_TRUE(ending.exited && ending.status == 0) << Describe(ending);
  EXPECT_EQ(plyx::test_support::ReadFileBytes("ENDS.PRN"), "\nNow what? LO\n");
}

}  // namespace
}  // namespace plyx_real_program

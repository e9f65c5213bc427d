// Every way of ending gives exit status 0 and leaves the terminal as it
// was found, also on a terminal too small for the terminal console (60 x
// 10: the plain console after the terminal library has given way):
// Ctrl-C and termination end the game as the end of input does (a line
// end, the score report), a hang-up ends it at once and quietly. The plain
// console on a terminal leaves the echo of typed keys to the terminal;
// through a pipe it writes the echo itself.
#include <signal.h>
#include <termios.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "real_program.h"
#include "support/scratch_dir.h"

namespace plyx_real_program {
namespace {

using namespace std::chrono_literals;

const std::string kPause = "-- Hit <RETURN> to continue --";
// The report after `turns` turns, `visited` rooms seen (the room is not
// seen before its first description, after the pause).
std::string Report(int visited, int turns, const char* lineEnd = "\r\n") {
  return "I visited " + std::to_string(visited) + " locations (out of 1), in " + std::to_string(turns) +
         " turns." + lineEnd +
         "You scored 0 out of a possible 0 points." + lineEnd +
         "(This game was SAVEd 0 times and RESTOREd 0 times.)" + lineEnd;
}
const std::string kReport = Report(1, 0);
const std::string kReportAtThePause = Report(0, 0);
const std::string kSmall = "plyx: the terminal is 60 x 10, smaller than 80 x 25; playing on the plain console.";

bool SameModes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
         std::equal(std::begin(a.c_cc), std::end(a.c_cc), std::begin(b.c_cc));
}

struct EndingCase {
  const char* name;
  bool atThePause;  // else at the command prompt
  std::function<void(RealProgram&)> end;
  std::string shownAfter;  // what follows the read that ended; "" for nothing
};

const EndingCase kEndings[] = {
    // The read that was waiting ends with a line end, then the report.
    {"Ctrl-C at the prompt", false, [](RealProgram& p) { p.Type("\x03"); }, "\r\n" + kReport},
    {"Ctrl-C at the pause", true, [](RealProgram& p) { p.Type("\x03"); }, "\r\n" + kReportAtThePause},
    {"termination at the prompt", false, [](RealProgram& p) { p.Signal(SIGTERM); }, "\r\n" + kReport},
    {"termination at the pause", true, [](RealProgram& p) { p.Signal(SIGTERM); }, "\r\n" + kReportAtThePause},
    {"hang-up signal at the prompt", false, [](RealProgram& p) { p.Signal(SIGHUP); }, ""},
    {"QUIT answered Y", false,
     [](RealProgram& p) {
       p.Type("quit\r");
       p.WaitFor("Are you sure? (y/n) ");
       p.Type("y\r");
     },
     "OK - quitting game.\r\n" + Report(1, 1)},
};

class Endings : public ::testing::Test {
 protected:
  void SetUp() override { WriteEndsGame(); }
  plyx::test_support::ScratchDirectory scratch;
};

TEST_F(Endings, EveryEndingOnASmallTerminalGivesStatusZero) {
  for (const EndingCase& c : kEndings) {
    SCOPED_TRACE(c.name);
    RealProgram plyx({"--no-delay", "ENDS"}, RealProgram::Over::Terminal, 60, 10);
    ASSERT_TRUE(plyx.WaitFor(kPause)) << plyx.Shown();
    EXPECT_NE(plyx.Shown().find(kSmall), std::string::npos) << plyx.Shown();
    if (!c.atThePause) {
      plyx.Type("\r");
      ASSERT_TRUE(plyx.WaitFor("Now what? ")) << plyx.Shown();
    }
    const std::size_t before = plyx.Shown().size();
    c.end(plyx);
    Ending ending = plyx.Wait();
    EXPECT_TRUE(ending.exited && ending.status == 0) << Describe(ending);
    const std::string after = plyx.Shown().substr(before);
    if (!c.shownAfter.empty()) {
      EXPECT_NE(after.find(c.shownAfter), std::string::npos) << after;
    } else {
      EXPECT_EQ(after.find("You scored"), std::string::npos) << after;
    }
    EXPECT_TRUE(SameModes(plyx.Modes(), plyx.ModesFound()));
  }
}

TEST_F(Endings, TheTerminalHangingUpEndsTheGameWithStatusZero) {
  for (bool atThePause : {true, false}) {
    SCOPED_TRACE(atThePause ? "at the pause" : "at the prompt");
    RealProgram plyx({"--no-delay", "ENDS"}, RealProgram::Over::Terminal, 60, 10);
    ASSERT_TRUE(plyx.WaitFor(kPause)) << plyx.Shown();
    if (!atThePause) {
      plyx.Type("\r");
      ASSERT_TRUE(plyx.WaitFor("Now what? ")) << plyx.Shown();
    }
    plyx.CloseInput();
    Ending ending = plyx.Wait();
    EXPECT_TRUE(ending.exited && ending.status == 0) << Describe(ending);
  }
}

// The terminal console (80 x 25): the signals sent from outside end the
// game as on every console (Ctrl-C typed there: console/terminal_in_tmux).
// Its last screen, the report among it, is written out plainly at the end.
struct SignalCase {
  const char* name;
  int signal;
  bool report;
};
const SignalCase kSignals[] = {
    {"interrupt", SIGINT, true}, {"termination", SIGTERM, true}, {"hang-up", SIGHUP, false}};

TEST_F(Endings, SignalsEndTheTerminalConsoleWithStatusZero) {
  for (const SignalCase& c : kSignals) {
    SCOPED_TRACE(c.name);
    RealProgram plyx({"--no-delay", "ENDS"}, RealProgram::Over::Terminal, 80, 25);
    ASSERT_TRUE(plyx.WaitFor("continue --")) << plyx.Shown();
    plyx.Type("\r");
    ASSERT_TRUE(plyx.WaitFor("what?")) << plyx.Shown();
    const std::size_t before = plyx.Shown().size();
    plyx.Signal(c.signal);
    Ending ending = plyx.Wait();
    EXPECT_TRUE(ending.exited && ending.status == 0) << Describe(ending);
    const bool reported = plyx.Shown().find("You scored 0 out of a possible 0 points.", before) != std::string::npos;
    EXPECT_EQ(reported, c.report);
    EXPECT_TRUE(SameModes(plyx.Modes(), plyx.ModesFound()));
  }
}

// The terminal shows "wait" as it is typed and the line end of Return;
// the game adds nothing of its own before its answer (the empty line with
// which every command begins, then the answer).
TEST_F(Endings, ThePlainConsoleOnATerminalLeavesTheEchoToIt) {
  RealProgram plyx({"--plain", "--no-delay", "ENDS"}, RealProgram::Over::Terminal, 80, 25);
  ASSERT_TRUE(plyx.WaitFor(kPause)) << plyx.Shown();
  plyx.Type("\r");
  ASSERT_TRUE(plyx.WaitFor("Now what? "));
  plyx.Type("wait\r");
  ASSERT_TRUE(plyx.WaitFor("Time passes...\r\n")) << plyx.Shown();
  const std::string& shown = plyx.Shown();
  EXPECT_NE(shown.find("Now what? wait\r\n\r\nTime passes...\r\n"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("WAIT"), std::string::npos) << shown;
  plyx.Type("quit\r");
  ASSERT_TRUE(plyx.WaitFor("Are you sure? (y/n) "));
  plyx.Type("y\r");
  Ending ending = plyx.Wait();
  EXPECT_TRUE(ending.exited && ending.status == 0) << Describe(ending);
  EXPECT_TRUE(SameModes(plyx.Modes(), plyx.ModesFound()));
}

TEST_F(Endings, ThePlainConsoleThroughAPipeEchoesTypedKeys) {
  RealProgram plyx({"--no-delay", "ENDS"}, RealProgram::Over::Pipes);
  plyx.Type("\nwait\n");
  plyx.CloseInput();
  Ending ending = plyx.Wait();
  EXPECT_TRUE(ending.exited && ending.status == 0) << Describe(ending);
  EXPECT_NE(plyx.Shown().find("Now what? WAIT\n\nTime passes...\n"), std::string::npos) << plyx.Shown();
}

TEST_F(Endings, CtrlCOnThePlainConsoleOfATerminalEndsTheGame) {
  RealProgram plyx({"--plain", "--no-delay", "ENDS"}, RealProgram::Over::Terminal, 80, 25);
  ASSERT_TRUE(plyx.WaitFor(kPause)) << plyx.Shown();
  plyx.Type("\r");
  ASSERT_TRUE(plyx.WaitFor("Now what? "));
  const std::size_t before = plyx.Shown().size();
  plyx.Type("wa\x03");
  Ending ending = plyx.Wait();
  EXPECT_TRUE(ending.exited && ending.status == 0) << Describe(ending);
  EXPECT_NE(plyx.Shown().substr(before).find("\r\n" + kReport), std::string::npos) << plyx.Shown();
}

TEST_F(Endings, InterruptAndTerminationThroughAPipeEndTheGame) {
  for (int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    RealProgram plyx({"--no-delay", "ENDS"}, RealProgram::Over::Pipes);
    plyx.Type("\n");
    ASSERT_TRUE(plyx.WaitFor("Now what? "));
    plyx.Signal(signal);
    Ending ending = plyx.Wait();
    EXPECT_TRUE(ending.exited && ending.status == 0) << Describe(ending);
    EXPECT_NE(plyx.Shown().find("Now what? \n" + Report(1, 0, "\n")), std::string::npos) << plyx.Shown();
  }
}

}  // namespace
}  // namespace plyx_real_program

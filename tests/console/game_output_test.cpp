/*
 * Writes text through the game's and the console's output calls to a scripted console and compares
 * what reaches the screen with what reaches the printer. ScriptingOn() is shared state that
 * decides whether the game's text is echoed to the printer; OpenGameOutput turns it off, so a test
 * turns it on afterwards. Two rules work on a single flush: one that holds just a blank and a line
 * end loses the blank on the screen, and a printer that is not selected ends the echo for that
 * flush. GameOutputResult then tells how the echo went, while the screen gets its text either way.
 */
#include "console/game_output.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "database/world.h"
#include "platform/scripted/scripted_console.h"
#include "support/scripted.h"

namespace plyx {
namespace {

// The world, the current console and the transcript switch outlive a test, so each is set anew
// here. The console is in place before the output is opened.
class GameOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetWorld();
    SetConsole(&console);
    OpenGameOutput();
  }
  ScriptedConsole console;
};

// Screen and printer have separate expectations because the dropped blank is missing on the screen
// only.
struct FlushCase {
  const char* name;
  std::function<void()> write;
  std::string screen;
  std::string printer;
};

TEST_F(GameOutputTest, FlushRuleOnScreenAndPrinter) {
  const std::string a128(128, 'a');
  // Three different letters make a lost or swapped piece of the long write visible.
  const std::string long300 = std::string(100, 'x') + std::string(100, 'y') + std::string(100, 'z');
  // The first and fourth cases differ only in the number of calls: blank and line end in one call
  // share a flush and show "\r\n", in two calls they are two flushes and show " \r\n". Two blanks
  // before the line end do not match the rule and stay.
  const FlushCase cases[] = {
      {"blank and line end is a bare line end", [] { GameWriteLine(" "); }, "\r\n", " \r\n"},
      {"text beginning with a blank", [] { GameWrite(" (in the "); }, " (in the ", " (in the "},
      {"empty write", [] { GameWrite(""); }, "", ""},
      {"blank then line end in two calls", [] { GameWrite(" "); GameWriteLine(); }, " \r\n", " \r\n"},
      {"two blanks and line end", [] { GameWriteLine("  "); }, "  \r\n", "  \r\n"},
      {"line end alone", [] { GameWriteLine(); }, "\r\n", "\r\n"},
      {"number", [] { GameWriteNumber(-32768); }, "-32768", "-32768"},
      {"character", [] { GameWriteChar('\b'); }, "\b", "\b"},
      // The buffer fills with the 128 letters; the blank and line end after
      // them are a flush of their own and so an empty line on the screen.
      {"blank and line end after a full buffer", [&] { GameWriteLine(a128 + " "); }, a128 + "\r\n",
       a128 + " \r\n"},
      {"long write whole and in order", [&] { GameWrite(long300); }, long300, long300},
  };
  for (const FlushCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new console for each case, so that Written() and Printed() hold that case's text alone.
    ScriptedConsole fresh;
    SetConsole(&fresh);
    ScriptingOn() = true;
    c.write();
    EXPECT_EQ(fresh.Written(), c.screen);
    EXPECT_EQ(fresh.Printed(0), c.printer);
    EXPECT_EQ(GameOutputResult(), 0);
  }
}

TEST_F(GameOutputTest, TranscriptOffSendsNothingToThePrinter) {
  // The transcript is still off here, as OpenGameOutput left it in SetUp.
  GameWriteLine("Hello");
  EXPECT_EQ(console.Written(), "Hello\r\n");
  EXPECT_EQ(console.Printed(0), "");
}

// The status the printer reports, what it then receives, and the result the game sees.
struct StatusCase {
  std::uint8_t status;
  std::string printed;
  std::uint8_t result;
};

// The bit 0x10 alone decides. 0x18 is 0x10 + 0x08 and prints despite the error bit; 0x80 lacks
// 0x10 and prints nothing. With the bit set the result is 0, otherwise it is the status byte
// itself.
TEST_F(GameOutputTest, PrinterStatusDecidesWhatCountsAsPrinted) {
  const StatusCase cases[] = {
      {0x90, "Lamp\r\n", 0x00},  // ready
      {0x10, "Lamp\r\n", 0x00},  // selected but busy: still printed
      {0x18, "Lamp\r\n", 0x00},  // selected with the error bit: still printed
      {0x08, "", 0x08},          // not selected: the echo stops at once
      {0x80, "", 0x80},
  };
  for (const StatusCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.status));
    ScriptedConsole fresh;
    SetConsole(&fresh);
    fresh.SetPrinterStatus(0, c.status);
    ScriptingOn() = true;
    GameWriteLine("Lamp");
    EXPECT_EQ(fresh.Written(), "Lamp\r\n");
    EXPECT_EQ(fresh.Printed(0), c.printed);
    EXPECT_EQ(GameOutputResult(), c.result);
    // A printer that refuses the text does not turn the transcript off; the next write tries
    // again.
    EXPECT_TRUE(ScriptingOn());
  }
}

// A printer that drops off line for one character.
class FaultingPrinter : public ScriptedConsole {
 public:
  // The failing call returns before the base class is reached, so its character is not recorded as
  // printed. The other calls are passed on.
  std::uint8_t PrintChar(int port, std::uint8_t c) override {
    ++calls;
    if (calls == failAt) return 0x08;
    return ScriptedConsole::PrintChar(port, c);
  }
  int calls = 0;
  // Counted from 1: the third character sent is the one that fails.
  int failAt = 3;
};

TEST_F(GameOutputTest, ACharacterWithoutTheSelectedBitEndsThatFlushOnly) {
  FaultingPrinter printer;
  SetConsole(&printer);
  ScriptingOn() = true;
  GameWrite("abcdef");
  EXPECT_EQ(printer.Written(), "abcdef");
  EXPECT_EQ(printer.Printed(0), "ab");
  // "a" and "b" are printed, "c" fails, and "d" to "f" are not even tried, which leaves the count
  // at 3.
  EXPECT_EQ(printer.calls, 3);
  EXPECT_EQ(GameOutputResult(), 0x08);
  EXPECT_TRUE(ScriptingOn());
  // The next flush starts afresh: it prints, and its success replaces the earlier result 0x08 with
  // 0.
  GameWrite("gh");
  EXPECT_EQ(printer.Written(), "abcdefgh");
  EXPECT_EQ(printer.Printed(0), "abgh");
  EXPECT_EQ(GameOutputResult(), 0x00);
}

TEST_F(GameOutputTest, ConsoleOutputNeverReachesThePrinter) {
  ScriptingOn() = true;
  ConsoleWriteLine(" ");
  ConsoleWrite("Cannot find directory: x");
  // The blank before the line end stays: the rule that drops it belongs to the game's output, not
  // to the console's.
  EXPECT_EQ(console.Written(), " \r\nCannot find directory: x");
  EXPECT_EQ(console.Printed(0), "");
}

TEST_F(GameOutputTest, OpeningTurnsTheTranscriptOffWithoutTouchingThePrinter) {
  ScriptingOn() = true;
  console.SetPrinterStatus(0, 0x00);
  // SetUp has opened the output once already; opening again must clear a transcript that was left
  // on.
  OpenGameOutput();
  EXPECT_FALSE(ScriptingOn());
  // The console has been in place since before the first opening, so this covers both openings.
  EXPECT_TRUE(console.Events().empty());
}

}  // namespace
}  // namespace plyx

namespace plyx {
namespace {

TEST(GameOutput, EmptyLineShowsNoBlankButThePrinterGetsIt) {
  test_support::UseScriptedConsole use;
  ScriptingOn() = true;
  GameWriteLine(" ");
  EXPECT_EQ(use.console.Written(), "\r\n");
  EXPECT_EQ(use.console.Printed(0), " \r\n");
}

TEST(GameOutput, TextsThatOnlyBeginWithABlankAreUnchanged) {
  // The rule needs a flush of exactly one blank and a line end. A second blank, a letter after the
  // blank, or a blank with no line end each keep the text whole.
  const char* texts[] = {" (in the ", "  \r\n", " x\r\n", " "};
  for (const char* text : texts) {
    test_support::UseScriptedConsole use;
    GameWrite(text);
    EXPECT_EQ(use.console.Written(), text);
  }
}

TEST(GameOutput, ABlankThenALineEndInTwoCallsKeepsTheBlank) {
  test_support::UseScriptedConsole use;
  GameWrite(" ");
  GameWriteLine();
  EXPECT_EQ(use.console.Written(), " \r\n");
}

TEST(GameOutput, NothingReachesThePrinterWhileTheTranscriptIsOff) {
  // The transcript switch is not touched here, so the test relies on its being off once the helper
  // has set things up.
  test_support::UseScriptedConsole use;
  GameWriteLine("hello");
  GameWriteNumber(-12);
  GameWriteChar('!');
  EXPECT_EQ(use.console.Written(), "hello\r\n-12!");
  EXPECT_EQ(use.console.Printed(0), "");
}

TEST(GameOutput, LongCallsArriveWholeAndInOrder) {
  test_support::UseScriptedConsole use;
  ScriptingOn() = true;
  std::string text;
  // The alphabet repeats every 26 characters, which does not divide 128: character 128 is 'y', not
  // 'a', so a block repeated or swapped at a full buffer would show.
  for (int i = 0; i < 300; ++i) text.push_back(static_cast<char>('a' + i % 26));
  GameWriteLine(text);
  EXPECT_EQ(use.console.Written(), text + "\r\n");
  EXPECT_EQ(use.console.Printed(0), text + "\r\n");
}

TEST(GameOutput, APrinterThatIsNotSelectedStopsTheEchoButNotTheScreen) {
  test_support::UseScriptedConsole use;
  ScriptingOn() = true;
  use.console.SetPrinterStatus(0, 0x80);
  GameWriteLine("text");
  EXPECT_EQ(use.console.Written(), "text\r\n");
  EXPECT_EQ(use.console.Printed(0), "");
}

TEST(ConsoleOutput, NeverReachesThePrinter) {
  test_support::UseScriptedConsole use;
  ScriptingOn() = true;
  ConsoleWriteLine("Cannot find directory: x");
  EXPECT_EQ(use.console.Written(), "Cannot find directory: x\r\n");
  EXPECT_EQ(use.console.Printed(0), "");
}

}  // namespace
}  // namespace plyx

/*
 * Checks what StartScript, StopScript and PrintOrderForm do to the transcript flag, and what text
 * reaches the screen and the printer. Each test moves into an empty directory of its own, because
 * the order form is looked up in the current one, and talks to a ScriptedConsole that captures the
 * output. Tests that compare captured text row by row install a new console each round; the flag
 * lives outside the console, so they set it again too.
 */
#include "console/transcript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "console/game_output.h"
#include "database/world.h"
#include "platform/scripted/scripted_console.h"

namespace plyx {
namespace {

const std::string kNotReady = " *** Printer is not ready to Print ***\r\n";

class TranscriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetWorld();
    SetConsole(&console);
    OpenGameOutput();
    home = std::filesystem::current_path();
    // The test's name in the path keeps tests that run at the same time in separate processes out
    // of each other's files.
    directory = std::filesystem::temp_directory_path() /
                ("plyx-transcript-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    std::filesystem::current_path(directory);
  }
  void TearDown() override {
    // Leave first: some systems refuse to remove the current directory.
    std::filesystem::current_path(home);
    std::filesystem::remove_all(directory);
  }
  // Binary mode keeps the line ends as given, which the LF and CR LF rows depend on. The temporary
  // stream closes at the end of the statement, so the file is complete before it is read.
  void WriteOrderForm(const std::string& text, const char* name = "ORDERFRM.QVL") {
    std::ofstream(directory / name, std::ios::binary) << text;
  }
  ScriptedConsole console;
  std::filesystem::path home, directory;
};

struct ScriptCase {
  bool before;
  std::uint8_t status;
  bool after;
  std::string screen;
};

TEST_F(TranscriptTest, ScriptTurnsTheTranscriptOnOnlyWithAReadyPrinter) {
  // 0xD0 is 0x90 with 0x40 added, so a test of the 0x90 bits alone would accept it. The last row
  // shows that a refused start leaves a running transcript on.
  const ScriptCase cases[] = {
      {false, 0x90, true, ""},
      {true, 0x90, true, ""},
      {false, 0x10, false, kNotReady},
      {false, 0xD0, false, kNotReady},  // ready only when exactly 0x90
      {false, 0x00, false, kNotReady},
      {true, 0x08, true, kNotReady},
  };
  for (const ScriptCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.status));
    ScriptedConsole fresh;
    SetConsole(&fresh);
    fresh.SetPrinterStatus(0, c.status);
    ScriptingOn() = c.before;
    StartScript();
    EXPECT_EQ(ScriptingOn(), c.after);
    EXPECT_EQ(fresh.Written(), c.screen);
  }
}

TEST_F(TranscriptTest, PrinterReadyReadsPortZeroOnly) {
  // Port 0 keeps the console's initial status, which must count as ready whatever port 1 reports.
  console.SetPrinterStatus(1, 0x00);
  EXPECT_TRUE(PrinterReady());
  console.SetPrinterStatus(0, 0x91);
  EXPECT_FALSE(PrinterReady());
}

TEST_F(TranscriptTest, UnscriptTurnsTheTranscriptOffSilently) {
  for (bool before : {true, false}) {
    ScriptingOn() = before;
    StopScript();
    EXPECT_FALSE(ScriptingOn());
  }
  EXPECT_EQ(console.Written(), "");
}

TEST_F(TranscriptTest, UnscriptEndsThePrintingOnlyOfATranscriptThatWasOn) {
  // The off case has to come first, as both checks read the running count of one console.
  ScriptingOn() = false;
  StopScript();
  EXPECT_EQ(console.PrintingEnds(0), 0);
  ScriptingOn() = true;
  StopScript();
  EXPECT_EQ(console.PrintingEnds(0), 1);
}

TEST_F(TranscriptTest, MissingOrderFormSaysSoAndLeavesTheTranscriptAlone) {
  for (bool before : {true, false}) {
    ScriptedConsole fresh;
    SetConsole(&fresh);
    ScriptingOn() = before;
    PrintOrderForm();
    EXPECT_EQ(fresh.Written(),
              "THE ORDER FORM FILE (ORDERFRM.QVL) IS NOT ON THE DISK.\r\n"
              "Write or call Pellucor for information on ordering the\r\n"
              "Brevadine (QVL) and its associated Adventure games.\r\n");
    EXPECT_EQ(ScriptingOn(), before);
  }
}

struct OrderFormCase {
  const char* name;
  std::string file;
  std::string shown;
};

TEST_F(TranscriptTest, OrderFormIsCopiedToScreenAndPrinter) {
  const std::string long100 = std::string(80, 'L') + std::string(20, 'X');
  // The line holding END OF FILE is itself shown, and the text may stand anywhere in it. Of the
  // 100 characters the 20 X are dropped, not carried to the next line.
  const OrderFormCase cases[] = {
      {"stops after the END OF FILE line", "ONE\nTWO END OF FILEX\nTHREE\n", "ONE\r\nTWO END OF FILEX\r\n"},
      {"lower case does not stop", "a\nend of file\nb\n", "a\r\nend of file\r\nb\r\n"},
      {"long lines cut at 80", long100 + "\nNEXT\n", std::string(80, 'L') + "\r\nNEXT\r\n"},
      {"empty file prints one empty line", "", "\r\n"},
      {"last line without a line end", "A\nB", "A\r\nB\r\n"},
      {"a final line end makes no extra line", "A\n", "A\r\n"},
      {"CR LF lines", "A\r\nB\r\n", "A\r\nB\r\n"},
  };
  for (const OrderFormCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedConsole fresh;
    SetConsole(&fresh);
    WriteOrderForm(c.file);
    // The form reaches the printer even with the transcript off, and the flag must be off again
    // afterwards.
    ScriptingOn() = false;
    PrintOrderForm();
    EXPECT_EQ(fresh.Written(), c.shown);
    EXPECT_EQ(fresh.Printed(0), c.shown);
    EXPECT_FALSE(ScriptingOn());
  }
}

TEST_F(TranscriptTest, OrderFormKeepsATranscriptThatWasOn) {
  WriteOrderForm("FORM\n");
  ScriptingOn() = true;
  PrintOrderForm();
  EXPECT_TRUE(ScriptingOn());
  // One copy only: a transcript that is already on must not print the form twice.
  EXPECT_EQ(console.Printed(0), "FORM\r\n");
}

TEST_F(TranscriptTest, OrderFormWithAPrinterNotReadyGoesToTheScreenOnly) {
  WriteOrderForm("FORM\n");
  console.SetPrinterStatus(0, 0x00);
  PrintOrderForm();
  EXPECT_EQ(console.Written(), kNotReady + "FORM\r\n");
  EXPECT_EQ(console.Printed(0), "");
  EXPECT_FALSE(ScriptingOn());
}

TEST_F(TranscriptTest, OrderFormIsFoundInAnyLetterCase) {
  WriteOrderForm("FORM\n", "orderfrm.qvl");
  PrintOrderForm();
  EXPECT_EQ(console.Written(), "FORM\r\n");
}

}  // namespace
}  // namespace plyx

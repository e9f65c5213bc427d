/*
 * Bytes sent to a printer end up as UTF-8 text in a file, and these tests read that file back.
 * Some drive a PrinterFile of their own; others go through the shared ThePrinterFile, reached by
 * the port functions and, above them, by the game's transcript. The fixture gives each test an
 * empty current directory, so relative paths land there. An open line is written only when the
 * printer is closed, so Close comes before the contents are compared.
 */
#include "platform/printer_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "console/game_output.h"
#include "console/line_editor.h"
#include "console/transcript.h"
#include "database/world.h"
#include "platform/scripted/scripted_console.h"

namespace plyx {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends as they were written. A file that cannot be opened gives an empty
// string, the same as an empty file.
std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class PrinterFileTest : public ::testing::Test {
 protected:
  // The old directory is noted before the move so that TearDown can go back. Leftovers of an
  // aborted run are removed first, since the printer appends. In a parameterised test the name
  // holds a slash, so the path is nested and needs create_directories.
  void SetUp() override {
    home = fs::current_path();
    directory = fs::temp_directory_path() /
                ("plyx-printer-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(directory);
    fs::create_directories(directory);
    fs::current_path(directory);
  }
  // The shared printer outlives the test, so its path is cleared for the next one. The current
  // directory is left before it is deleted, and the owner's rights are restored because remove_all
  // needs them.
  void TearDown() override {
    ThePrinterFile().SetPath("");
    fs::current_path(home);
    fs::permissions(directory, fs::perms::owner_all);
    fs::remove_all(directory);
  }
  fs::path home, directory;
};

TEST_F(PrinterFileTest, PortZeroAppendsToItsFileAsUtf8) {
  // The temporary stream closes at the end of this statement, so the old line is in the file
  // before the printer opens it.
  std::ofstream(directory / "GAME.PRN", std::ios::binary) << "old\n";
  PrinterFile printer;
  printer.SetPath("GAME.PRN");
  EXPECT_EQ(printer.Status(), 0x90);
  const std::uint8_t bytes[] = {'A', '\r', '\n', '\b', 0xC4, 0x82};
  for (std::uint8_t c : bytes) EXPECT_EQ(printer.Print(c), 0x90);
  printer.Close();
  // A, carriage return, line end; Backspace at the first column stays
  // there; the line left open is written when the file is closed.
  EXPECT_EQ(Contents(directory / "GAME.PRN"), "old\nA\n\u2500\u00e9\n");
}

// The path is made absolute when it is set, not at the first character: the directory changes in
// between, yet HERE.PRN appears in the first one.
TEST_F(PrinterFileTest, ARelativePathStaysWhereItWasSet) {
  PrinterFile printer;
  printer.SetPath("HERE.PRN");
  fs::create_directories(directory / "elsewhere");
  fs::current_path(directory / "elsewhere");
  printer.Print('x');
  printer.Close();
  EXPECT_EQ(Contents(directory / "HERE.PRN"), "x\n");
}

// No path, a missing parent directory, and a directory in place of the file. Only bit 0x10 is
// tested, which is set in the ready status 0x90.
TEST_F(PrinterFileTest, NotReadyWhenTheFileCannotBeOpenedForAppending) {
  fs::create_directories(directory / "adir");
  const char* paths[] = {"", "missing/GAME.PRN", "adir"};
  for (const char* path : paths) {
    SCOPED_TRACE(path);
    PrinterFile printer;
    printer.SetPath(path);
    EXPECT_EQ(printer.Status() & 0x10, 0);
    EXPECT_EQ(printer.Print('x') & 0x10, 0);
  }
}

TEST_F(PrinterFileTest, OnlyTheFirstPortPrints) {
  ThePrinterFile().SetPath("GAME.PRN");
  // Shows that the file itself is ready, so the refusals below come from the port number alone.
  EXPECT_EQ(PrinterPortStatus(0), 0x90);
  for (int port : {1, 2, 3, -1}) {
    EXPECT_EQ(PrinterPortStatus(port) & 0x10, 0) << port;
    EXPECT_EQ(PrinterPortPrint(port, 'x') & 0x10, 0) << port;
  }
}

// The scripted console with the real printer behind its ports.
class ConsoleWithPrinterFile : public ScriptedConsole {
 public:
  using ScriptedConsole::ScriptedConsole;
  std::uint8_t PrintChar(int port, std::uint8_t c) override { return PrinterPortPrint(port, c); }
  std::uint8_t PrinterStatus(int port) override { return PrinterPortStatus(port); }
};

// The lines "before" and "after" go to the screen but must not reach the page. The offsets from
// and to cut out the part of the screen output written while scripting was on. The typed "look"
// appears as LOOK in both.
TEST_F(PrinterFileTest, TranscriptHoldsWhatWasShownBetweenScriptAndUnscript) {
  ConsoleWithPrinterFile console("look\r");
  SetConsole(&console);
  ResetWorld();
  OpenGameOutput();
  ThePrinterFile().SetPath("GAME.PRN");
  GameWriteLine("before");
  StartScript();
  ASSERT_TRUE(ScriptingOn());
  std::size_t from = console.Written().size();
  GameWriteLine(" ");
  GameWrite("Now what? ");
  ReadCommandLine();
  GameWriteLine("A dark hall.");
  std::size_t to = console.Written().size();
  StopScript();
  GameWriteLine("after");
  ThePrinterFile().Close();
  // The screen showed a bare line end for the empty line; on the page the
  // blank the game wrote for it is dropped as a trailing blank, and the
  // Return's carriage return and blank overprint nothing.
  EXPECT_EQ(console.Written().substr(from, to - from), "\r\nNow what? LOOK\r\r\nA dark hall.\r\n");
  EXPECT_EQ(Contents(directory / "GAME.PRN"), "\nNow what? LOOK\nA dark hall.\n");
}

TEST_F(PrinterFileTest, ScriptInADirectoryThatCannotBeWrittenIsNotReady) {
  fs::create_directories(directory / "locked");
  fs::permissions(directory / "locked", fs::perms::owner_read | fs::perms::owner_exec);
  // Some users, such as root, are not held back by permission bits. If the probe can be created,
  // the directory is not really locked and the test would prove nothing.
  if (std::FILE* probe = std::fopen((directory / "locked" / "probe").c_str(), "w")) {
    std::fclose(probe);
    GTEST_SKIP() << "this user may write into read-only directories";
  }
  ConsoleWithPrinterFile console;
  SetConsole(&console);
  ResetWorld();
  OpenGameOutput();
  ThePrinterFile().SetPath("locked/GAME.PRN");
  StartScript();
  EXPECT_FALSE(ScriptingOn());
  EXPECT_EQ(console.Written(), " *** Printer is not ready to Print ***\r\n");
}

TEST_F(PrinterFileTest, ScriptWhenThePrinterFileIsADirectoryIsNotReady) {
  fs::create_directories(directory / "GAME.PRN");
  ConsoleWithPrinterFile console;
  SetConsole(&console);
  ResetWorld();
  OpenGameOutput();
  ThePrinterFile().SetPath("GAME.PRN");
  StartScript();
  EXPECT_FALSE(ScriptingOn());
  EXPECT_EQ(console.Written(), " *** Printer is not ready to Print ***\r\n");
}

// The game's own printer file is never followed where it is a symbolic
// link (one shipped beside a game could point at the player's shell
// start-up file); the file the player names is their choice and is.
struct LinkCase {
  const char* name;
  bool targetExists;
  Links links;
  // The exact status byte: 0x90 when ready, 0x08 when refused, which has bit 0x10 clear.
  std::uint8_t status;
  const char* targetAfter;  // nullptr: the target does not exist
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

// The temporary directory comes from the fixture and the case from WithParamInterface.
// TestWithParam would bring in a second ::testing::Test base.
class PrinterLinks : public PrinterFileTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(PrinterLinks, TheGamesOwnFileIsNotFollowedThroughALink) {
  const LinkCase& c = GetParam();
  if (c.targetExists) std::ofstream(directory / "target", std::ios::binary) << "mine\n";
  // Creating a link does not require its target, so without the file above this one dangles.
  fs::create_symlink(directory / "target", directory / "GAME.PRN");
  PrinterFile printer;
  printer.SetPath("GAME.PRN", c.links);
  EXPECT_EQ(printer.Status(), c.status);
  // Characters are sent even when the status says not ready, to prove that printing anyway neither
  // changes nor creates the target.
  for (std::uint8_t ch : {'H', 'I', '\n'}) printer.Print(ch);
  printer.Close();
  if (c.targetAfter == nullptr) {
    EXPECT_FALSE(fs::exists(directory / "target"));
  } else {
    EXPECT_EQ(Contents(directory / "target"), c.targetAfter);
  }
  // The link must survive as a link, not be replaced by a regular file of the same name.
  EXPECT_TRUE(fs::is_symlink(directory / "GAME.PRN"));
}

const LinkCase kLinkCases[] = {
    {.name = "LinkToAFileIsNotReady", .targetExists = true, .links = Links::NotFollowed, .status = 0x08,
     .targetAfter = "mine\n"},
    {.name = "DanglingLinkCreatesNothing", .targetExists = false, .links = Links::NotFollowed, .status = 0x08,
     .targetAfter = nullptr},
    {.name = "ANamedLinkIsFollowed", .targetExists = true, .links = Links::Followed, .status = 0x90,
     .targetAfter = "mine\nHI\n"},
};

INSTANTIATE_TEST_SUITE_P(Links, PrinterLinks, ::testing::ValuesIn(kLinkCases),
                         [](const ::testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plyx

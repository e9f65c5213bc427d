/*
 * Checks how a typed game name is split into directory and base name, and how the program then
 * looks for that game's data files. On success CheckGameFiles leaves DataFilesFound, BaseName and
 * the current directory changed; on failure it writes its reason and throws ProgramEnd. The
 * session outlives a case, so the flag is cleared before a check, and a scratch directory, console
 * and error capture are made anew for it.
 */
#include <gtest/gtest.h>

#include "platform/program_end.h"
#include "session/startup.h"
#include "support/captured_errors.h"
#include "support/scripted.h"
#include "support/scratch_dir.h"

namespace plyx {
namespace {

// The split falls at the last separator, "/" or "\". That one character is dropped, so
// "games//crypt" leaves "games/", but a lone "/" and the colon of "C:" stay. The base name loses
// its outer blanks, is put in capitals and is cut to 22 characters (A to V here), while the
// directory keeps its case and length.
TEST(GamePath, Splitting) {
  struct Case {
    std::string name, directory, base;
  };
  const Case cases[] = {
      {"crypt", "", "CRYPT"},
      {"games/crypt", "games", "CRYPT"},
      {"games\\crypt", "games", "CRYPT"},
      {"Games/Old/crypt", "Games/Old", "CRYPT"},
      {"Games\\Old/crypt", "Games\\Old", "CRYPT"},
      {"games/", "games", ""},
      {"games//crypt", "games/", "CRYPT"},
      {"/crypt", "/", "CRYPT"},
      {"C:crypt", "C:", "CRYPT"},
      {"c:\\games\\crypt", "c:\\games", "CRYPT"},
      {"a-rather-long-directory-name-of-more-than-22/x", "a-rather-long-directory-name-of-more-than-22", "X"},
      {"dir/abcdefghijklmnopqrstuvwxyz", "dir", "ABCDEFGHIJKLMNOPQRSTUV"},
      {"dir/ crypt ", "dir", "CRYPT"},
      {"dir/Crypt-1", "dir", "CRYPT-1"},
  };
  for (const auto& c : cases) {
    GamePath path = SplitGamePath(c.name);
    EXPECT_EQ(path.directory, c.directory) << c.name;
    EXPECT_EQ(path.baseName, c.base) << c.name;
  }
}

const char kMissingFiles[] =
    "\n"
    "Final version data file not present on default drive.\n"
    "You need to compile your adventure, before playing it.\n"
    "(i.e., First \"GRINDLE VORTHANE\")\n"
    "PLYX program terminated.\n";
const std::string kNotInGameDir = "plyx: no game file Game Dir/CRYPT.D$$\n";

struct CheckCase {
  const char* what;
  std::vector<std::string> files;  // made inside the directory "Game Dir"
  std::string argument;
  bool ends;
  std::string text;
  std::string errors = {};  // the program's own line, on standard error
};

// The .D$$ file decides first: with nothing there the five lines appear, not the message about
// .DA1. A lone missing .DA1 or .DA2 is named on the console and leaves standard error empty. File
// names match in any letter case, but the directory does not: "game dir" is not found beside "Game
// Dir".
TEST(CheckGameFiles, Outcomes) {
  const CheckCase cases[] = {
      {"all there", {"CRYPT.DA1", "CRYPT.DA2", "CRYPT.D$$"}, "Game Dir/crypt", false, ""},
      {"found in any letter case", {"crypt.da1", "Crypt.Da2", "crypt.d$$"}, "Game Dir\\CRYPT", false, ""},
      {"trailing separator on the directory", {"CRYPT.DA1", "CRYPT.DA2", "CRYPT.D$$"}, "Game Dir//crypt", false, ""},
      {"descriptions missing", {"CRYPT.DA1", "CRYPT.DA2"}, "Game Dir/crypt", true, kMissingFiles, kNotInGameDir},
      {"nothing there", {}, "Game Dir/crypt", true, kMissingFiles, kNotInGameDir},
      // The path looked for is named with "/" between its parts, as it was
      // looked for, and with the base name of the game's files.
      {"nothing there, written with \\", {}, "Game Dir\\crypt", true, kMissingFiles, kNotInGameDir},
      {"nothing there, doubled separator", {}, "Game Dir//crypt", true, kMissingFiles, kNotInGameDir},
      {"nothing in the current directory", {}, "crypt", true, kMissingFiles,
       "plyx: no game file CRYPT.D$$\n"},
      {"counts missing", {"CRYPT.DA2", "CRYPT.D$$"}, "Game Dir/crypt", true,
       "Game file CRYPT.DA1 is missing; PLYX program terminated.\n"},
      {"rooms missing", {"CRYPT.DA1", "CRYPT.D$$"}, "Game Dir/crypt", true,
       "Game file CRYPT.DA2 is missing; PLYX program terminated.\n"},
      {"directory not there", {}, "game dir/crypt", true, "Cannot find directory: game dir\n"},
      {"drive prefix", {}, "C:crypt", true, "Cannot find directory: C:\n"},
      {"drive and directory", {}, "c:\\Game Dir\\crypt", true, "Cannot find directory: c:\\Game Dir\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchDirectory dir;
    std::filesystem::create_directory("Game Dir");
    // One byte is enough, since the check is for presence and not for content.
    for (const auto& f : c.files) dir.Write("Game Dir/" + f, "x");
    test_support::UseScriptedConsole use;
    test_support::CapturedErrors errors;
    // A true left by an earlier case would let the test after a success pass by itself.
    Session().DataFilesFound = false;
    bool ended = false;
    try {
      CheckGameFiles(c.argument);
    } catch (const ProgramEnd&) {
      ended = true;
    }
    EXPECT_EQ(ended, c.ends);
    EXPECT_EQ(use.console.Text(), c.text);
    EXPECT_EQ(errors.Text(), c.errors);
    if (!c.ends) {
      EXPECT_TRUE(Session().DataFilesFound);
      EXPECT_EQ(Session().BaseName, "CRYPT");
      EXPECT_EQ(std::filesystem::current_path().filename(), "Game Dir");
    }
  }
}

}  // namespace
}  // namespace plyx

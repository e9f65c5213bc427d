// Whole command lines through the program, as main runs them: each says
// first what is wrong with it, on standard error; the game system's own
// texts stay on standard output.
#include <gtest/gtest.h>

#include "platform/options.h"
#include "session/program.h"
#include "support/captured_errors.h"
#include "support/scratch_dir.h"
#include "support/scripted.h"

namespace plyx {
namespace {

struct CommandLineCase {
  std::vector<std::string> words;
  std::string text;         // on the console (standard output)
  std::string errors = {};  // the program's own lines, on standard error
};

const std::string kUsage =
    "\n"
    "Command format: PLYX filename\n"
    " (where \"filename\" is 1..8 characters; do not specify any file extension.)\n"
    "\n";
const std::string kNotPresent =
    "\n"
    "Final version data file not present on default drive.\n"
    "You need to compile your adventure, before playing it.\n"
    "(i.e., First \"GRINDLE VORTHANE\")\n"
    "PLYX program terminated.\n";

TEST(CommandLine, SaysWhatIsWrong) {
  const CommandLineCase cases[] = {
      {{"--bogus", "crypt"}, kUsage, "plyx: unknown option --bogus\n"},
      {{"crypt", "--bogus"}, kUsage, "plyx: unknown option --bogus\n"},
      {{"--seed", "abc", "crypt"}, kUsage, "plyx: --seed needs a whole number\n"},
      {{"crypt", "--seed"}, kUsage, "plyx: --seed needs a whole number\n"},
      {{"--printer", "", "crypt"}, kUsage, "plyx: --printer needs a file name\n"},
      {{"--bogus", "--seed", "1.5"}, kUsage,
       "plyx: unknown option --bogus\nplyx: --seed needs a whole number\n"},
      {{"--record", "crypt"}, kUsage, "plyx: --record needs a file name, and then the game\n"},
      // Nothing wrong with the options: the usage text alone.
      {{}, kUsage},
      {{"crypt", "extra"}, kUsage},
      // A game that is not there: the five lines, then the path looked for.
      {{"games/crypt"}, kNotPresent, "plyx: no game file games/CRYPT.D$$\n"},
      {{"--seed", "5", "crypt"}, kNotPresent, "plyx: no game file CRYPT.D$$\n"},
      {{"--version", "--bogus"}, "plyx 0.1.0\n"},
  };
  for (const auto& c : cases) {
    std::string line;
    for (const auto& w : c.words) line += "[" + w + "]";
    SCOPED_TRACE(line);
    test_support::ScratchDirectory dir;
    std::filesystem::create_directory("games");
    test_support::UseScriptedConsole use;
    test_support::CapturedErrors errors;
    RunProgram(ParseOptions(c.words));
    EXPECT_EQ(use.console.Text(), c.text);
    EXPECT_EQ(errors.Text(), c.errors);
  }
}

}  // namespace
}  // namespace plyx

/*
 * Each test hands ParseOptions a list of command-line words and compares the returned Options with
 * the expected fields. Words that belong to the game come back in their order in gameArguments,
 * while options and their values are taken out and faults are collected as lines of text in
 * mistakes. Two tables carry most of the rules: one for where options may stand, one for how
 * values are attached, checked and kept apart from the game. The version line and the help lines
 * are checked as plain text.
 */
#include "platform/options.h"

#include <gtest/gtest.h>

namespace plyx {
namespace {

// The words of one command line and the fields ParseOptions must give for them. The initialisers
// are positional, so the four bools must stay in the order plain, noDelay, help, version. Only
// mistakes has a default, which lets a row without mistakes leave it off.
struct OptionsCase {
  std::vector<std::string> words;
  std::vector<std::string> gameArguments;
  bool plain, noDelay, help, version;
  std::optional<std::uint32_t> seed;
  std::string printer;
  std::vector<std::string> mistakes = {};
};

// A wrong value is still taken off: in CRYPT --seed x1 the x1 does not reach the game. The seed
// rows sit just outside the accepted range: 4294967296 is one more than 32 bits can hold, and
// -2147483649 is one below the lowest signed 32-bit number. Both leave the seed unset.
TEST(Options, TakenOffWhereverTheyStand) {
  const OptionsCase cases[] = {
      {{}, {}, false, false, false, false, std::nullopt, ""},
      {{"CRYPT"}, {"CRYPT"}, false, false, false, false, std::nullopt, ""},
      {{"--plain", "CRYPT", "/L"}, {"CRYPT", "/L"}, true, false, false, false, std::nullopt, ""},
      {{"CRYPT", "--no-delay", "B", "--plain"}, {"CRYPT", "B"}, true, true, false, false, std::nullopt, ""},
      {{"CRYPT", "--seed", "42"}, {"CRYPT"}, false, false, false, false, 42u, ""},
      {{"--seed", "7", "--printer", "out.txt", "CRYPT"}, {"CRYPT"}, false, false, false, false, 7u, "out.txt"},
      {{"--help"}, {}, false, false, true, false, std::nullopt, ""},
      {{"CRYPT", "--version"}, {"CRYPT"}, false, false, false, true, std::nullopt, ""},
      {{"--colour", "CRYPT"}, {"CRYPT"}, false, false, false, false, std::nullopt, "", {"plyx: unknown option --colour"}},
      {{"CRYPT", "--seed"}, {"CRYPT"}, false, false, false, false, std::nullopt, "", {"plyx: --seed needs a whole number"}},
      {{"CRYPT", "--seed", "x1"}, {"CRYPT"}, false, false, false, false, std::nullopt, "", {"plyx: --seed needs a whole number"}},
      {{"CRYPT", "--seed", "4294967296"}, {"CRYPT"}, false, false, false, false, std::nullopt, "",
       {"plyx: --seed needs a whole number"}},
      {{"CRYPT", "--seed", "-2147483649"}, {"CRYPT"}, false, false, false, false, std::nullopt, "",
       {"plyx: --seed needs a whole number"}},
      {{"CRYPT", "--printer"}, {"CRYPT"}, false, false, false, false, std::nullopt, "", {"plyx: --printer needs a file name"}},
      // A later --printer without its file is a mistake, and a mistake shows
      // only the usage: no printer file is named.
      {{"--printer", "a.txt", "CRYPT", "--printer", ""}, {"CRYPT"}, false, false, false, false, std::nullopt, "",
       {"plyx: --printer needs a file name"}},
      // Every mistake has its line, in the order given.
      {{"--bogus", "CRYPT", "--seed", "abc", "--x"}, {"CRYPT"}, false, false, false, false, std::nullopt, "",
       {"plyx: unknown option --bogus", "plyx: --seed needs a whole number", "plyx: unknown option --x"}},
      // A single dash and the DOS options are the game's words.
      {{"-", "/L", "HELP"}, {"-", "/L", "HELP"}, false, false, false, false, std::nullopt, ""},
  };
  for (const auto& c : cases) {
    // The rows have no names, so the words joined with blanks identify the failing row in the
    // trace.
    std::string line;
    for (const auto& w : c.words) line += w + " ";
    SCOPED_TRACE(line);
    Options o = ParseOptions(c.words);
    EXPECT_EQ(o.gameArguments, c.gameArguments);
    EXPECT_EQ(o.plain, c.plain);
    EXPECT_EQ(o.noDelay, c.noDelay);
    EXPECT_EQ(o.help, c.help);
    EXPECT_EQ(o.version, c.version);
    EXPECT_EQ(o.mistakes, c.mistakes);
    EXPECT_EQ(o.seed, c.seed);
    EXPECT_EQ(o.printerFile, c.printer);
  }
}

// The whole line is compared, so a change of version number has to be made here too.
TEST(Options, VersionLineNamesTheProgram) { EXPECT_EQ(VersionLine(), "plyx 0.1.0"); }

// The order counts as well: help line i must contain names[i], anywhere in the line. A new option
// needs its entry here at the same position as its help line.
TEST(Options, HelpHasOneLinePerOption) {
  const char* names[] = {"--plain",     "--no-delay", "--seed N", "--printer FILE", "--record FILE",
                         "--saves DIR", "--json",     "--mcp",    "--help",         "--version"};
  // An ASSERT rather than an EXPECT, because the loop below indexes the help lines by the length
  // of names and would read past the end if there were fewer.
  ASSERT_EQ(OptionHelpLines().size(), std::size(names));
  for (std::size_t i = 0; i < std::size(names); ++i)
    EXPECT_NE(OptionHelpLines()[i].find(names[i]), std::string::npos) << names[i];
}

// An empty word after --record counts as no file name, just like a missing one. The game is still
// found in each row, whether it stands before or after the option.
TEST(Options, RecordTakesAFile) {
  struct Case {
    std::vector<std::string> words;
    std::string file;
    std::vector<std::string> mistakes;
  } cases[] = {
      {{"--record", "keys.txt", "CRYPT"}, "keys.txt", {}},
      {{"CRYPT", "--record"}, "", {"plyx: --record needs a file name"}},
      {{"CRYPT", "--record", ""}, "", {"plyx: --record needs a file name"}},
  };
  for (const Case& c : cases) {
    Options o = ParseOptions(c.words);
    EXPECT_EQ(o.recordFile, c.file);
    EXPECT_EQ(o.mistakes, c.mistakes);
    EXPECT_EQ(o.gameArguments, std::vector<std::string>{"CRYPT"});
  }
}

// A value follows its option or its "=", a seed may be negative, and a
// value never takes the place of the game: with no game after it, the
// option says so and only the usage is shown, with no file named.
struct ValueCase {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters,
  // digits or underscores.
  std::string name;
  std::vector<std::string> words;
  // From here on each field has a default, so a row names just what differs from an empty result.
  // Designated initialisers must follow the order of declaration.
  std::vector<std::string> gameArguments = {};
  // A negative seed is stored modulo 2^32: -5 becomes 4294967296 - 5 = 4294967291.
  std::optional<std::uint32_t> seed = std::nullopt;
  std::string printer = {};
  std::string record = {};
  std::string saves = {};
  std::vector<std::string> mistakes = {};
};

// The text of a mistake depends on whether a game is left: --record= with CRYPT asks for a file
// name, while --record alone asks for a file name "and then the game". Only the first equals sign
// splits a word, so --record=a=b names the file a=b.
const ValueCase kValueCases[] = {
    {.name = "SeedAfterEquals", .words = {"--seed=5", "CRYPT"}, .gameArguments = {"CRYPT"}, .seed = 5u},
    {.name = "RecordAfterEquals", .words = {"--record=keys.txt", "CRYPT"}, .gameArguments = {"CRYPT"},
     .record = "keys.txt"},
    {.name = "PrinterAfterEquals", .words = {"CRYPT", "--printer=out.txt"}, .gameArguments = {"CRYPT"},
     .printer = "out.txt"},
    {.name = "FileNameHoldingEquals", .words = {"--record=a=b", "CRYPT"}, .gameArguments = {"CRYPT"},
     .record = "a=b"},
    {.name = "NegativeSeed", .words = {"--seed", "-5", "CRYPT"}, .gameArguments = {"CRYPT"},
     .seed = 4294967291u},
    {.name = "NegativeSeedAfterEquals", .words = {"--seed=-1", "CRYPT"}, .gameArguments = {"CRYPT"},
     .seed = 4294967295u},
    {.name = "LowestNegativeSeed", .words = {"--seed", "-2147483648", "CRYPT"}, .gameArguments = {"CRYPT"},
     .seed = 2147483648u},
    {.name = "NothingAfterEquals", .words = {"--record=", "CRYPT"}, .gameArguments = {"CRYPT"},
     .mistakes = {"plyx: --record needs a file name"}},
    {.name = "RecordTakesNoGame", .words = {"--record", "games/hollow/HOLLOW"},
     .mistakes = {"plyx: --record needs a file name, and then the game"}},
    {.name = "RecordWithoutGameNamesNoFile", .words = {"--record", "keep.txt"},
     .mistakes = {"plyx: --record needs a file name, and then the game"}},
    {.name = "RecordAloneNeedsBoth", .words = {"--record"},
     .mistakes = {"plyx: --record needs a file name, and then the game"}},
    {.name = "PrinterTakesNoGame", .words = {"--plain", "--printer", "HOLLOW"},
     .mistakes = {"plyx: --printer needs a file name, and then the game"}},
    // No number is a game: a seed alone leaves the usage to the game's
    // own arguments.
    {.name = "SeedWithoutGame", .words = {"--seed", "5"}, .seed = 5u},
    {.name = "SeedTakesNoGame", .words = {"--seed", "HOLLOW"},
     .mistakes = {"plyx: --seed needs a whole number"}},
    {.name = "AnOptionIsNoValue", .words = {"--record", "--plain", "CRYPT"}, .gameArguments = {"CRYPT"},
     .mistakes = {"plyx: --record needs a file name"}},
    {.name = "AMistakeNamesNoFile", .words = {"--record", "keys.txt", "--bogus", "CRYPT"},
     .gameArguments = {"CRYPT"}, .mistakes = {"plyx: unknown option --bogus"}},
    {.name = "HelpNamesNoFile", .words = {"--printer", "out.txt", "--help"}},
    {.name = "SavesFolder", .words = {"--saves", "my saves", "CRYPT"}, .gameArguments = {"CRYPT"},
     .saves = "my saves"},
    {.name = "SavesAfterEquals", .words = {"CRYPT", "--saves=/tmp/s"}, .gameArguments = {"CRYPT"},
     .saves = "/tmp/s"},
    {.name = "SavesTakesNoGame", .words = {"--saves", "CRYPT"},
     .mistakes = {"plyx: --saves needs a folder name, and then the game"}},
    {.name = "SwitchTakesNoValue", .words = {"--plain=yes", "CRYPT"}, .gameArguments = {"CRYPT"},
     .mistakes = {"plyx: --plain takes no value"}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ValueCase. Failures then show the row's name instead of the raw bytes of the struct.
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

class OptionValues : public ::testing::TestWithParam<ValueCase> {};

// The switches plain, noDelay, help and version are not compared here. The row with --plain=yes
// therefore checks only the mistake and that CRYPT is still the game.
TEST_P(OptionValues, AreCheckedAndNeverTakeTheGame) {
  const ValueCase& c = GetParam();
  const Options o = ParseOptions(c.words);
  EXPECT_EQ(o.gameArguments, c.gameArguments);
  EXPECT_EQ(o.seed, c.seed);
  EXPECT_EQ(o.printerFile, c.printer);
  EXPECT_EQ(o.recordFile, c.record);
  EXPECT_EQ(o.savesFolder, c.saves);
  EXPECT_EQ(o.mistakes, c.mistakes);
}

INSTANTIATE_TEST_SUITE_P(Cases, OptionValues, ::testing::ValuesIn(kValueCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace plyx

#include "platform/options.h"

#include <gtest/gtest.h>

namespace plyx {
namespace {

struct OptionsCase {
  std::vector<std::string> words;
  std::vector<std::string> gameArguments;
  bool plain, noDelay, help, version;
  std::optional<std::uint32_t> seed;
  std::string printer;
  std::vector<std::string> mistakes = {};
};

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
      {{"CRYPT", "--seed", "-1"}, {"CRYPT"}, false, false, false, false, std::nullopt, "", {"plyx: --seed needs a whole number"}},
      {{"CRYPT", "--printer"}, {"CRYPT"}, false, false, false, false, std::nullopt, "", {"plyx: --printer needs a file name"}},
      // A later --printer without its file keeps the earlier file and is
      // still a mistake.
      {{"--printer", "a.txt", "CRYPT", "--printer", ""}, {"CRYPT"}, false, false, false, false, std::nullopt, "a.txt",
       {"plyx: --printer needs a file name"}},
      // Every mistake has its line, in the order given.
      {{"--bogus", "CRYPT", "--seed", "abc", "--x"}, {"CRYPT"}, false, false, false, false, std::nullopt, "",
       {"plyx: unknown option --bogus", "plyx: --seed needs a whole number", "plyx: unknown option --x"}},
      // A single dash and the DOS options are the game's words.
      {{"-", "/L", "HELP"}, {"-", "/L", "HELP"}, false, false, false, false, std::nullopt, ""},
  };
  for (const auto& c : cases) {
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

TEST(Options, VersionLineNamesTheProgram) { EXPECT_EQ(VersionLine(), "plyx 0.1.0"); }

TEST(Options, HelpHasOneLinePerOption) {
  const char* names[] = {"--plain", "--no-delay", "--seed N", "--printer FILE", "--record FILE", "--json", "--mcp", "--help", "--version"};
  ASSERT_EQ(OptionHelpLines().size(), std::size(names));
  for (std::size_t i = 0; i < std::size(names); ++i)
    EXPECT_NE(OptionHelpLines()[i].find(names[i]), std::string::npos) << names[i];
}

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

}  // namespace
}  // namespace plyx

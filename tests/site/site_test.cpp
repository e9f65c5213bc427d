// plyx-site: the titles of the front page, the games found in a folder and
// the site written from them.
#include "site/site.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "support/scratch_dir.h"

namespace plyx::site {
namespace {

namespace fs = std::filesystem;
using test_support::ScratchDirectory;

struct TitleCase {
  const char* name;
  std::vector<std::string> lines;
  std::string title;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of TitleCase;
// otherwise the row would be shown as raw bytes.
void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }

class TitleTest : public testing::TestWithParam<TitleCase> {};

// The title is compared as UTF-8, while the lines hold code page 437 bytes: 0x82 becomes C3 A9 and
// 0x84 becomes C3 A4.
TEST_P(TitleTest, IsTheFirstLineShown) { EXPECT_EQ(TitleOf(GetParam().lines), GetParam().title); }

// In the first row the COLORS line and the two blank ones are passed over and the outer blanks of
// the fourth line are trimmed. In the last row 78 blanks and ABCD make 82 characters; the cut at
// 80 comes before the trimming and leaves AB.
INSTANTIATE_TEST_SUITE_P(
    TitleFile, TitleTest,
    testing::Values(
        TitleCase{.name = "directive and blank lines before the title",
                  .lines = {"COLORS WHITE YELLOW BLUE", "", "   ", "   THE HOLLOW   ", "", "END OF FILE"},
                  .title = "THE HOLLOW"},
        TitleCase{.name = "a directive in lower case", .lines = {"colors red", "Second"}, .title = "Second"},
        TitleCase{.name = "colour is no directive", .lines = {"colour red", "Second"}, .title = "colour red"},
        TitleCase{.name = "nothing before the end", .lines = {"", "END OF FILE", "After the end"}, .title = ""},
        TitleCase{.name = "no lines", .lines = {}, .title = ""},
        TitleCase{.name = "code page 437 letters", .lines = {"Caf\x82 \x84t\x82"}, .title = "Caf\xC3\xA9 \xC3\xA4t\xC3\xA9"},
        TitleCase{.name = "only 80 characters of a line",
                  .lines = {std::string(78, ' ') + "ABCD"},
                  .title = "AB"}),
    [](const testing::TestParamInfo<TitleCase>& info) { return test_support::RowName(info.index, info.param.name); });

// Opened in binary so that line ends come back as they were written. A file that is missing gives
// an empty string instead of an error, so a failed copy shows up as a mismatch with the expected
// text.
std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class SiteTest : public testing::Test {
 protected:
  ScratchDirectory scratch;
  fs::path Here(const std::string& name) const { return scratch.Path() / name; }

  // Writes a file, in folders made as needed.
  void Put(const std::string& name, const std::string& content) const {
    fs::create_directories(Here(name).parent_path());
    std::ofstream(Here(name), std::ios::binary) << content;
  }

  // A player page as the web build leaves it, with its demo folder.
  void WritePlayer() const {
    // Each file holds its own source path, so a test can tell which player file a copy came from
    // even after it is renamed.
    for (const char* name : {"player/index.html", "player/plyx.js", "player/plyx.wasm", "player/page.js",
                             "player/games/hollow/HOLLOW.DA1"})
      Put(name, std::string("of ") + name);
  }
};

TEST_F(SiteTest, FindsEachGameInAnyLetterCaseWithItsFilesOnly) {
  Put("a/hollow.da1", "1");
  Put("a/HOLLOW.D$$", "2");
  // The COLORS line and the line holding only a carriage return are skipped, and the title comes
  // back unescaped with its own carriage return gone.
  Put("a/Hollow.Ttl", "COLORS WHITE BLUE\n\r\nThe <Hollow> & more\r\nEND OF FILE\n");
  Put("a/HOLLOW.$AV", "a saved game");
  Put("a/HOLLOW.PRN", "the printer file");
  Put("a/CRYPT.DA1", "1");
  Put("a/notes.txt", "");
  std::vector<Game> games = GamesIn(Here("a"));
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[0].base, "CRYPT");
  // CRYPT has no TTL file, so its base name stands in for the title.
  EXPECT_EQ(games[0].title, "CRYPT");
  EXPECT_EQ(games[1].base, "HOLLOW");
  EXPECT_EQ(games[1].title, "The <Hollow> & more");
  std::vector<std::string> names;
  for (const fs::path& file : games[1].files) names.push_back(file.filename().string());
  EXPECT_EQ(names, (std::vector<std::string>{"hollow.da1", "HOLLOW.D$$", "Hollow.Ttl"}));
}

TEST_F(SiteTest, WritesTheFrontPageThePlayerOnceAndEachGamesFilesInUpperCase) {
  WritePlayer();
  Put("a/hollow.da1", "the data");
  Put("a/hollow.ttl", "\n  THE HOLLOW\nEND OF FILE\n");
  Put("b/A&B.DA1", "other data");
  Put("b/A&B.D$$", "descriptions");
  BuildSite({Here("a"), Here("b")}, Here("player"), Here("site"));

  // The player's index.html is written as play.html, because the list of games takes the name
  // index.html.
  EXPECT_EQ(Read(Here("site/play.html")), "of player/index.html");
  EXPECT_EQ(Read(Here("site/plyx.wasm")), "of player/plyx.wasm");
  EXPECT_EQ(Read(Here("site/page.js")), "of player/page.js");
  EXPECT_EQ(Read(Here("site/games/hollow/HOLLOW.DA1")), "the data");
  EXPECT_EQ(Read(Here("site/games/hollow/HOLLOW.TTL")), "\n  THE HOLLOW\nEND OF FILE\n");
  EXPECT_EQ(Read(Here("site/games/a&b/A&B.D$$")), "descriptions");
  // The player's demo is not one of this collection's games.
  EXPECT_FALSE(fs::exists(Here("site/games/hollow/HOLLOW.D$$")));

  const std::string page = Read(Here("site/index.html"));
  // The two items are searched for as one string, so they must be adjacent and in the order of the
  // folders given to BuildSite. A&B has no title file and is listed by its base name.
  EXPECT_NE(page.find("<li><a href=\"play.html?game=games/hollow/HOLLOW.DA1\">THE HOLLOW</a> "
                      "<span class=\"name\">HOLLOW</span></li>\n"
                      "<li><a href=\"play.html?game=games/a&amp;b/A%26B.DA1\">A&amp;B</a> "
                      "<span class=\"name\">A&amp;B</span></li>\n"),
            std::string::npos)
      << page;
  EXPECT_EQ(page.find("<script"), std::string::npos) << "the list needs no JavaScript";
}

TEST_F(SiteTest, RefusesWhatCannotMakeASite) {
  WritePlayer();
  Put("a/HOLLOW.DA1", "1");
  Put("b/hollow.da1", "1");
  Put("empty/README", "");
  struct Case {
    std::vector<fs::path> folders;
    fs::path player;
    std::string message;
  };
  // The letter case of the files differs in the first row, yet both are HOLLOW once written in
  // upper case and would land in the same folder.
  const std::vector<Case> cases = {
      {.folders = {Here("a"), Here("b")},
       .player = Here("player"),
       .message = "plyx-site: two games are called HOLLOW, in " + Here("a").string() + " and " + Here("b").string()},
      {.folders = {Here("empty")},
       .player = Here("player"),
       .message = "plyx-site: no game (NAME.DA1) in " + Here("empty").string()},
      {.folders = {Here("missing")},
       .player = Here("player"),
       .message = "plyx-site: " + Here("missing").string() + " is not a folder"},
      {.folders = {Here("a")},
       .player = Here("a"),
       .message = "plyx-site: no player page in " + Here("a").string() +
                  " (index.html is missing); give the web build's folder with --player"},
  };
  // Every case aims at the same site folder, so the single check after the loop covers them all.
  // ADD_FAILURE does not end the test, so the remaining cases still run.
  for (const Case& c : cases) {
    try {
      BuildSite(c.folders, c.player, Here("site"));
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const SiteError& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
  EXPECT_FALSE(fs::exists(Here("site/index.html")));
}

}  // namespace
}  // namespace plyx::site

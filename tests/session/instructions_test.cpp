/*
 * Runs the offer to read a game's instructions with a given file and given keys, and compares the
 * whole console text. The tests go through Instructions() and build the expected text from the
 * question, the echoed answer, the lines and the pauses.
 */
#include <gtest/gtest.h>

#include "session/startup.h"
#include "support/scripted.h"
#include "support/scratch_dir.h"

namespace plyx {
namespace {

const std::string kQuestion = "Would you like to read the instructions ? ";
const std::string kPause = "\n                    -- Hit <RETURN> to continue --\n\n";

std::string Instructions(const std::string& file, const std::string& keys) {
  test_support::ScratchDirectory dir;
  // An empty text means no file at all. The name differs in letter case from the base name GAME,
  // yet has to be found.
  if (!file.empty()) dir.Write("Game.Ins", file);
  test_support::UseScriptedConsole use(keys);
  Session().BaseName = "GAME";
  OfferInstructions();
  // A key left over means that a question or pause did not come.
  EXPECT_EQ(use.console.KeysLeft(), 0u);
  return use.console.Text();
}

std::string Numbered(int from, int to) {
  std::string lines;
  for (int i = from; i <= to; ++i) lines += "line " + std::to_string(i) + "\n";
  return lines;
}

// Four keys: an empty answer that accepts, then one for each pause. The pages hold 21, 22 and 7
// lines.
TEST(OfferInstructions, FiftyLinesPauseAfter21And43AndAtTheEnd) {
  std::string file;
  for (int i = 1; i <= 50; ++i) file += "line " + std::to_string(i) + "\r\n";
  std::string expected =
      kQuestion + "\n" + Numbered(1, 21) + kPause + Numbered(22, 43) + kPause + Numbered(44, 50) + kPause;
  EXPECT_EQ(Instructions(file, "\r\r\r\r"), expected);
}

// The first character decides: " n" starts with a blank and so accepts. The END OF FILE line is
// itself shown, and ends the text.
TEST(OfferInstructions, Answers) {
  struct Case {
    const char* what;
    std::string keys;
    std::string echo;
    bool shown;
  };
  const Case cases[] = {
      {"N declines", "N\r", "N", false},
      {"n declines", "n\r", "N", false},
      {"NO declines", "no\r", "NO", false},
      {"empty accepts", "\r", "", true},
      {"Y accepts", "y\r", "Y", true},
      {"a blank first accepts", " n\r", " N", true},
  };
  for (const auto& c : cases) {
    std::string keys = c.keys + (c.shown ? "\r" : "");
    std::string expected = kQuestion + c.echo + "\n";
    if (c.shown) expected += "First\nEND OF FILE here\n" + kPause;
    EXPECT_EQ(Instructions("First\nEND OF FILE here\nnot shown\n", keys), expected) << c.what;
  }
}

TEST(OfferInstructions, NoFileNoQuestion) { EXPECT_EQ(Instructions("", ""), ""); }

// The ten characters over are dropped, not carried to a new line.
TEST(OfferInstructions, LongLinesAreCutAt80) {
  std::string expected = kQuestion + "\n" + std::string(80, 'x') + "\n" + kPause;
  EXPECT_EQ(Instructions(std::string(90, 'x') + "\n", "\r\r"), expected);
}

}  // namespace
}  // namespace plyx

/*
 * Feeds small walkthrough texts to ParseWalkthrough and checks the result it fills in or the error
 * it reports. A good text becomes optional settings, checks on the opening, and then steps, each
 * holding what is typed and the checks that follow it. A bad text makes the call return false with
 * a message that starts with the given file name and the line number. The file name is used only
 * for such messages here; the text itself is passed in as a string.
 */
#include "author/walkthrough.h"

#include <gtest/gtest.h>

namespace plyx::author {
namespace {

// The walkthrough format read: what each kind of line becomes.
TEST(WalkthroughFormat, EachKindOfLineIsReadAsWhatItIs) {
  // One text holds the forms together. The comment before "seed:" does not end the settings, and
  // the plain line before the first ">" goes to the opening, not to a step.
  Walkthrough walk;
  std::string error;
  ASSERT_TRUE(ParseWalkthrough("# a comment\nseed: 7\nsaved: start.sav\nThe opening\n\n"
                               "> get lamp\n  I'm now carrying the lamp.\n! dark\n= score 5\n= won\n>\n= waiting yes_no\n",
                               "w.walk", walk, error))
      << error;
  EXPECT_EQ(walk.seed, 7u);
  EXPECT_EQ(walk.saved, "start.sav");
  ASSERT_EQ(walk.opening.size(), 1u);
  EXPECT_EQ(walk.opening[0].kind, Check::Contains);
  EXPECT_EQ(walk.opening[0].line, 4);
  ASSERT_EQ(walk.steps.size(), 2u);
  EXPECT_EQ(walk.steps[0].typed, "get lamp");
  EXPECT_EQ(walk.steps[0].line, 6);
  ASSERT_EQ(walk.steps[0].checks.size(), 4u);
  EXPECT_EQ(walk.steps[0].checks[0].kind, Check::Contains);
  EXPECT_EQ(walk.steps[0].checks[1].kind, Check::Absent);
  // What follows "!" is kept with its leading blank, while the number after "= score" comes
  // without one.
  EXPECT_EQ(walk.steps[0].checks[1].text, " dark");
  EXPECT_EQ(walk.steps[0].checks[2].kind, Check::Score);
  EXPECT_EQ(walk.steps[0].checks[2].text, "5");
  EXPECT_EQ(walk.steps[0].checks[3].kind, Check::Won);
  EXPECT_EQ(walk.steps[1].typed, "");  // a bare Return
  ASSERT_EQ(walk.steps[1].checks.size(), 1u);
  EXPECT_EQ(walk.steps[1].checks[0].kind, Check::Waiting);
  EXPECT_EQ(walk.steps[1].checks[0].text, "yes_no");
}

// One text that must be refused, with the whole message expected for it.
struct BadFile {
  const char* name;
  const char* text;
  const char* error;
};
// GoogleTest calls this to show the parameter; without it a failure would print the raw bytes of
// the struct.
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

class WalkthroughErrors : public ::testing::TestWithParam<BadFile> {};

// The message is compared whole, so a change of wording in the parser needs the same change in the
// table below.
TEST_P(WalkthroughErrors, NameTheFileAndLine) {
  Walkthrough walk;
  std::string error;
  EXPECT_FALSE(ParseWalkthrough(GetParam().text, "w.walk", walk, error));
  EXPECT_EQ(error, GetParam().error);
}

// Two cases sit on an edge: 4294967296 is one more than a 32-bit unsigned number holds, and a "!"
// followed by blanks alone counts as having no text. The last argument makes the case's name part
// of the test's name, so names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, WalkthroughErrors,
    ::testing::Values(
        BadFile{.name = "UnknownCheck", .text = "> n\n= scroe 3\n",
                .error = "w.walk:2: unknown check \"= scroe\" (score, moves, room, waiting, ended, won, died, quit)"},
        BadFile{.name = "ScoreWithoutNumber", .text = "> n\n= score\n", .error = "w.walk:2: \"= score\" needs a value"},
        BadFile{.name = "ScoreNotANumber", .text = "> n\n= score ten\n",
                .error = "w.walk:2: \"= score\" needs a whole number, not \"ten\""},
        BadFile{.name = "WonWithValue", .text = "= won yes\n", .error = "w.walk:1: \"= won\" takes no value"},
        BadFile{.name = "EmptyAbsent", .text = "> n\n!  \n", .error = "w.walk:2: \"!\" needs the text that must not appear"},
        BadFile{.name = "SeedTooLarge", .text = "seed: 4294967296\n",
                .error = "w.walk:1: the seed is a whole number from 0 to 4294967295"},
        BadFile{.name = "SavedWithoutFile", .text = "saved:\n", .error = "w.walk:1: \"saved:\" needs the saved game's file"}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

// After the first line "seed:" is a text the answer must hold.
TEST(WalkthroughFormat, SeedAfterTheFirstLineIsExpectedText) {
  Walkthrough walk;
  std::string error;
  ASSERT_TRUE(ParseWalkthrough("> n\nseed: 3\n", "w.walk", walk, error));
  // No seed may be set by a line that comes after a command.
  EXPECT_FALSE(walk.seed);
  ASSERT_EQ(walk.steps[0].checks.size(), 1u);
  EXPECT_EQ(walk.steps[0].checks[0].kind, Check::Contains);
}

}  // namespace
}  // namespace plyx::author

namespace plyx::author {
namespace {

// A score is compared as a number: leading zeros and a minus sign read as
// the game writes the score.
TEST(WalkthroughFormat, ScoresAreReadAsNumbers) {
  Walkthrough walk;
  std::string error;
  ASSERT_TRUE(ParseWalkthrough("> n\n= score 007\n= score -5\n= moves 0\n", "w.walk", walk, error)) << error;
  ASSERT_EQ(walk.steps[0].checks.size(), 3u);
  // The parser itself rewrites the number, so the stored text is already "7" for "007"; a plain
  // "0" must survive the loss of leading zeros.
  EXPECT_EQ(walk.steps[0].checks[0].text, "7");
  EXPECT_EQ(walk.steps[0].checks[1].text, "-5");
  EXPECT_EQ(walk.steps[0].checks[2].text, "0");
}

}  // namespace
}  // namespace plyx::author

/*
 * Checks the centred output line by the raw characters written, and the title screen by its
 * console text, where lines end in a bare newline. TitleText() sets up the title file and session
 * and runs the screen; the tests rebuild the expected text from Centred, kBanner and kReading.
 */
#include <gtest/gtest.h>

#include "console/game_output.h"
#include "console/screen.h"
#include "session/startup.h"
#include "support/scripted.h"
#include "support/scratch_dir.h"

namespace plyx {
namespace {

// The left margin is (80 - length) / 2, rounded down: 38 for both ABC and ABCD, 0 from 79
// characters on. Leading blanks are dropped before the length is taken, so "   X" gets 39, while
// trailing ones count, so "X   " gets 38.
TEST(CenterLine, Widths) {
  struct Case {
    std::string text;
    std::string written;
  };
  const Case cases[] = {
      {"ABC", std::string(38, ' ') + "ABC\r\n"},
      {"ABCD", std::string(38, ' ') + "ABCD\r\n"},
      {"", std::string(40, ' ') + "\r\n"},
      {" ", std::string(39, ' ') + " \r\n"},
      {"   ", std::string(40, ' ') + "\r\n"},
      {"   X", std::string(39, ' ') + "X\r\n"},
      {"X   ", std::string(38, ' ') + "X   \r\n"},
      {std::string(78, 'y'), " " + std::string(78, 'y') + "\r\n"},
      {std::string(79, 'y'), std::string(79, 'y') + "\r\n"},
      {std::string(80, 'y'), std::string(80, 'y') + "\r\n"},
      {std::string(85, 'y'), std::string(80, 'y') + "\r\n"},
  };
  for (const auto& c : cases) {
    test_support::UseScriptedConsole use;
    State().LinesSincePause = 5;
    CenterLine(c.text);
    EXPECT_EQ(use.console.Written(), c.written) << "[" << c.text << "]";
    EXPECT_EQ(State().LinesSincePause, 6);
  }
}

// The count is tested before the line is written. At 22 the line goes out and makes it 23; at 23
// the pause comes first and resets the count, and the line then makes it 1.
TEST(CenterLine, PausesOnceMoreThan22LinesAreOut) {
  const std::string pause = "\r\n                    -- Hit <RETURN> to continue --\r\n\r\n";
  for (int before : {22, 23}) {
    test_support::UseScriptedConsole use("\r");
    State().LinesSincePause = static_cast<int16>(before);
    CenterLine("X");
    std::string line = std::string(39, ' ') + "X\r\n";
    EXPECT_EQ(use.console.Written(), before > 22 ? pause + line : line) << before;
    EXPECT_EQ(State().LinesSincePause, before > 22 ? 1 : before + 1);
  }
}

// The title screen's text on the plain console, for a title file.
std::string TitleText(const std::string& titleFile, bool dataFound = true) {
  test_support::ScratchDirectory dir;
  if (!titleFile.empty()) dir.Write("game.ttl", titleFile);
  test_support::UseScriptedConsole use;
  Session().BaseName = "GAME";
  Session().DataFilesFound = dataFound;
  ShowTitle();
  return use.console.Text();
}

// Takes at most 80 characters: the size is unsigned, so a longer text would wrap round to a huge
// margin.
std::string Centred(const std::string& text) { return std::string((80 - text.size()) / 2, ' ') + text + "\n"; }

const std::string kBanner = Centred("plyx 0.1.0") + Centred("an interpreter for the games of Brevadine 1.21");
const std::string kReading = Centred("Reading data, please wait (should take 10 to 15 seconds)");

// A line is shown only if another follows it, so ONE appears and TWO does not. END OF FILE counts
// only in capitals. Empty lines and colour directives give a bare line end, but three blanks give
// the 40 blanks of an empty centred line.
TEST(ShowTitle, Screens) {
  struct Case {
    const char* what;
    std::string file;
    std::string title;  // the lines between the first empty line and the banner's empty line
  };
  const Case cases[] = {
      {"no title file", "", ""},
      {"ends with END OF FILE", "THE CRYPT\r\n\r\nby nobody\r\nEND OF FILE\r\nnot shown\r\n",
       Centred("THE CRYPT") + "\n" + Centred("by nobody")},
      {"the last line is never shown", "ONE\nTWO\n", Centred("ONE")},
      {"one line shows nothing", "ONLY\n", ""},
      {"END OF FILE first shows nothing", "END OF FILE\nMORE\nLINES\n", ""},
      {"a colour directive is an empty line", "  colors white blue\nTITLE\nEND OF FILE\n", "\n" + Centred("TITLE")},
      {"COLORS in the middle", "A\nColor red\nB\nEND OF FILE\n", Centred("A") + "\n" + Centred("B")},
      {"three blanks are 40 blanks", "   \nEND OF FILE\n", std::string(40, ' ') + "\n"},
      {"end of file in lower case is shown", "A\nend of file\nB\n", Centred("A") + Centred("end of file")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TitleText(c.file), "\n" + c.title + "\n" + kBanner + "\n" + kReading + " ") << c.what;
  }
}

// The colours the title screen leaves behind: it starts from the default
// ones, and every colour directive it reads is applied, also on a last
// line that is never shown, but none after END OF FILE.
TEST(ShowTitle, ColourDirectivesSetTheColours) {
  struct Case {
    const char* what;
    std::string file;
    ColourSettings colours;  // text, background, input, status text, status background
  };
  // A directive names text, input and background in that order, unlike the fields: LIGHTRED YELLOW
  // LIGHTBLUE gives 12, 14 and 9, and 9 modulo 8 is 1. PURPLE ends the list, so RED is not reached
  // and input stays 14.
  const Case cases[] = {
      {"no title file: the defaults", "", {3, 0, 14, 4, 7}},
      {"lower case, text and input", "  color white blue\nTITLE\nEND OF FILE\n", {15, 0, 1, 4, 7}},
      {"a background above 7 is taken modulo 8", "COLORS LIGHTRED YELLOW LIGHTBLUE\nEND OF FILE\n",
       {12, 1, 14, 4, 7}},
      {"a word that is no colour ends the list", "COLORS WHITE PURPLE RED\nEND OF FILE\n", {15, 0, 14, 4, 7}},
      {"monochrome", "COLORS MONO\nEND OF FILE\n", {7, 0, 15, 0, 7}},
      {"on the last line, never shown", "TITLE\nColors white\n", {15, 0, 14, 4, 7}},
      {"on the only line", "COLORS WHITE\n", {15, 0, 14, 4, 7}},
      {"after END OF FILE: not read", "TITLE\nEND OF FILE\nCOLORS WHITE\n", {3, 0, 14, 4, 7}},
  };
  for (const auto& c : cases) {
    // Values unlike the defaults, so that a pass shows ShowTitle itself going back to them first.
    Colours() = {1, 1, 1, 1, 1};
    TitleText(c.file);
    EXPECT_EQ(Colours(), c.colours) << c.what;
  }
  Colours() = kDefaultColours;
}

// Only the reading line goes; the empty line before it and the closing blank stay.
TEST(ShowTitle, NoReadingLineWithoutTheDataFiles) {
  EXPECT_EQ(TitleText("", false), "\n\n" + kBanner + "\n ");
}

TEST(ShowTitle, WaitsFiveSecondsAndLeavesTheCount) {
  test_support::ScratchDirectory dir;
  test_support::UseScriptedConsole use;
  Session().BaseName = "GAME";
  Session().DataFilesFound = true;
  // Starts as true, so that the false found afterwards is the work of ShowTitle.
  ScriptingOn() = true;
  ShowTitle();
  auto switches = use.console.Switches();
  EXPECT_NE(std::find(switches.begin(), switches.end(), "delay:5000"), switches.end());
  EXPECT_EQ(State().LinesSincePause, 1);
  EXPECT_FALSE(ScriptingOn());
  EXPECT_EQ(use.console.Printed(0), "");
}

}  // namespace
}  // namespace plyx

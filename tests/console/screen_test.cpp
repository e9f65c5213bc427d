/*
 * Checks colour names, the COLORS command, the colour sets, cursor and sound services, and the
 * status line against the events a scripted console records. The settings returned by Colours()
 * are shared: SetColours changes them from a command line, and the Use functions and StatusLine
 * turn them into colour switches. A monochrome console overrides them at both points. Tests that
 * depend on the settings therefore assign them before the call.
 */
#include "console/screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/pause_and_tone.h"
#include "console/status_line.h"
#include "platform/scripted/scripted_console.h"

namespace plyx {

// Kept outside the unnamed namespace so that GoogleTest finds it by argument-dependent lookup. The
// fields come in the order of the braces in the tables below.
void PrintTo(const ColourSettings& c, std::ostream* os) {
  *os << "{" << c.TextColour << ", " << c.Background << ", " << c.InputColour << ", " << c.StatusTextColour << ", "
      << c.StatusBackground << "}";
}

namespace {

// Only the console is replaced for each test; the colour settings keep whatever the test before
// left in them.
class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { SetConsole(&console); }
  ScriptedConsole console;
};

TEST_F(ScreenTest, ColourWords) {
  const std::vector<std::string> words = {"BLACK",    "BLUE",      "GREEN",      "CYAN",
                                          "RED",      "MAGENTA",   "BROWN",      "LIGHTGRAY",
                                          "DARKGRAY", "LIGHTBLUE", "LIGHTGREEN", "LIGHTCYAN",
                                          "LIGHTRED", "LIGHTMAGENTA", "YELLOW",  "WHITE"};
  // A word's place in the list is its number, from BLACK as 0 to WHITE as 15, so the order of the
  // list matters.
  for (std::size_t i = 0; i < words.size(); ++i) EXPECT_EQ(ColourNumber(words[i]), static_cast<int>(i)) << words[i];
  // Names must match in full and in upper case: a trailing blank is enough to give -1.
  for (const char* other : {"", "PURPLE", "white", "GREY", "LIGHTGREY", "WHITE "}) EXPECT_EQ(ColourNumber(other), -1) << other;
}

struct ColoursCase {
  const char* line;
  ColourSettings before;
  ColourSettings after;
};

// The words of a command name text, input, background, status text and status background, which is
// not the order of the fields. A background keeps only 0 to 7: LIGHTBLUE, 9, becomes 1 and
// DARKGRAY, 8, becomes 0. An unknown word ends the reading, and what was set before it stays.
// DEFAULT and MONO count even inside a longer word, as DEMONOLOGY shows.
TEST_F(ScreenTest, SetColoursTable) {
  // Fields: text, background, input, status text, status background.
  const ColourSettings other{1, 2, 3, 5, 6};
  const ColoursCase cases[] = {
      {"COLORS WHITE BLUE", kDefaultColours, {15, 0, 1, 4, 7}},
      {"COLORS WHITE PURPLE RED", kDefaultColours, {15, 0, 14, 4, 7}},
      {"COLORS LIGHTRED YELLOW LIGHTBLUE", kDefaultColours, {12, 1, 14, 4, 7}},
      {"COLORS DEFAULT RED", other, kDefaultColours},
      {"COLORS DEMONOLOGY", kDefaultColours, kMonoColours},
      {"COLORS MONO", other, kMonoColours},
      {"COLORS WHITE MONO", kDefaultColours, kMonoColours},
      {"COLORS BLACK WHITE GREEN YELLOW MAGENTA CYAN RED", kDefaultColours, {0, 2, 15, 14, 5}},
      {"COLORS YELLOW LIGHTMAGENTA LIGHTGRAY WHITE DARKGRAY", kDefaultColours, {14, 7, 13, 15, 0}},
      {"COLORS WHITE,BLUE", kDefaultColours, {15, 0, 1, 4, 7}},
      {"COLORS", other, other},
      {"COLORS PURPLE WHITE", other, other},
      {"COLOR YELLOW BLUE BLACK", other, {14, 0, 1, 5, 6}},
      {"COLORS DEFAULTS", other, kDefaultColours},
  };
  for (const ColoursCase& c : cases) {
    SCOPED_TRACE(c.line);
    // SetColours leaves fields the line does not name as they were, so each case needs its own
    // start.
    Colours() = c.before;
    SetColours(c.line);
    EXPECT_EQ(Colours(), c.after);
  }
}

TEST_F(ScreenTest, MonochromeScreenAlwaysTakesTheMonochromeColours) {
  console.SetMonochrome(true);
  Colours() = kDefaultColours;
  // The colours named in the command are ignored on such a screen.
  SetColours("COLORS WHITE BLUE");
  EXPECT_EQ(Colours(), kMonoColours);
}

struct SetCase {
  const char* name;
  // A plain function pointer is enough, as the functions take no arguments and work on the shared
  // settings.
  void (*use)();
  bool monochrome;
  std::vector<std::string> events;
};

TEST_F(ScreenTest, ColourSetsFollowTheSettingsOrTheMonochromeRule) {
  const SetCase cases[] = {
      {"normal", UseNormalColours, false, {"fg:1", "bg:2"}},
      {"input", UseInputColours, false, {"fg:3", "bg:2"}},
      {"status", UseStatusColours, false, {"fg:5", "bg:6"}},
      {"normal mono", UseNormalColours, true, {"fg:7", "bg:0"}},
      {"input mono", UseInputColours, true, {"fg:15", "bg:0"}},
      {"status mono", UseStatusColours, true, {"fg:0", "bg:7"}},
  };
  for (const SetCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedConsole fresh;
    SetConsole(&fresh);
    fresh.SetMonochrome(c.monochrome);
    // Five different values show which field each set uses: normal and input share background 2.
    // The monochrome cases give fixed pairs in spite of these values.
    Colours() = ColourSettings{1, 2, 3, 5, 6};
    c.use();
    EXPECT_EQ(fresh.Switches(), c.events);
  }
}

TEST_F(ScreenTest, CursorShapesAndServices) {
  HideCursor();
  ShowBlockCursor();
  RestoreCursor();
  Delay(5000);
  Tone(440);
  Silence();
  UseFullScreen();
  UseGameWindow();
  ClearWindow();
  EXPECT_EQ(console.Switches(), (std::vector<std::string>{"cursor:hidden", "cursor:block", "cursor:normal",
                                                          "delay:5000", "tone:440", "silence", "window:full",
                                                          "window:game", "clear"}));
}

TEST_F(ScreenTest, StatusLineDrawsRowOneAndComesBack) {
  Colours() = kDefaultColours;
  // Puts the cursor somewhere other than the start, so that its return after the drawing can be
  // checked; the move is itself the first event.
  console.GotoXY(11, 7);
  StatusLine("Hall", 12, 345);
  // The row adds up to 50 + 6 + 9 + 5 + 10 = 80 columns. "SCORE:" ends in column 56 and "MOVE:" in
  // column 70, so the numbers written at 58 and 72 each stand one blank after their label.
  const std::string line = std::string(50, ' ') + "SCORE:" + std::string(9, ' ') + "MOVE:" + std::string(10, ' ');
  ASSERT_EQ(line.size(), 80u);
  // The order counts: the full window is chosen before the move to row 1, and the game window is
  // back before the cursor returns to 11,7. The normal colours come last.
  EXPECT_EQ(console.Events(),
            (std::vector<std::string>{"goto:11,7", "window:full", "goto:1,1", "fg:4", "bg:7",
                                      "write:" + line + "\r\n", "goto:2,1", "write:Hall", "goto:58,1",
                                      "write:12", "goto:72,1", "write:345", "window:game", "goto:11,7",
                                      "fg:3", "bg:0"}));
}

}  // namespace
}  // namespace plyx

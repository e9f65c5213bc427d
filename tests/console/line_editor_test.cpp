/*
 * Plays scripted keys into ReadCommandLine, HitReturn and the keyboard stream and checks the line
 * returned, the echo, and the colour and cursor switches. An extended key arrives as 0 and a scan
 * code, and KeyboardRead hands it on as Esc and that code; the line editor turns the pair into a
 * command when function keys are on and stores it as typed when they are off. The settings live in
 * the shared console state, so tests set them before the read. The printer, if the transcript is
 * on, gets its own copy of the echo. Running out of keys throws EndOfInput.
 */
#include "console/line_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console_state.h"
#include "console/game_output.h"
#include "console/screen.h"
#include "database/world.h"
#include "platform/scripted/scripted_console.h"
#include "support/scripted.h"

namespace plyx {
namespace {

using namespace std::string_literals;

// Keys as the scripted console takes them: an extended key is 0 and its
// scan code.
const std::string F1 = "\0;"s, F5 = "\0?"s, F7 = "\0A"s, F8 = "\0B"s, Up = "\0H"s, Home = "\0G"s, Del = "\0S"s,
                  PgDn = "\0Q"s, Keypad5 = "\0L"s;

// Resets the console state before and after each test, because the function-key and echo settings
// are shared and would otherwise carry over into the next test.
class LineEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetWorld();
    SetConsole(&console);
    ResetConsoleState();
    OpenGameOutput();
  }
  void TearDown() override { ResetConsoleState(); }
  ScriptedConsole console;
};

struct EditCase {
  const char* name;
  // A std::string, not a C string: extended keys begin with a zero character, which would end a C
  // string at once.
  std::string keys;
  // True stands for the command prompt, false for a question the game asks, where function keys
  // have no meaning.
  bool functionKeys;
  // Changes the echo only; the returned line is upper case either way.
  bool echoUpper;
  std::string line;
  std::string echo;  // what reaches the screen
};

// A key with a complete command ends the read itself and echoes one "\r\n"; a typed Return echoes
// "\r" and then "\r\n". F1 gives "GET " and waits: two backspaces leave "GE", and a "T" then makes
// "GET". Emptying the line does not erase the screen, so "la", an unknown key and "n" return "N"
// but show "LAN". Minus is a command only on an empty line, while plus discards what was typed.
TEST_F(LineEditorTest, KeySequencesGiveTheirLineAndEcho) {
  // One character more than the 80 a line keeps.
  const std::string a81(81, 'a');
  const EditCase cases[] = {
      {"F8 at the prompt", F8, true, true, "LOOK", "LOOK\r\n"},
      {"F7 at the prompt", F7, true, true, "INVENTORY", "INVENTORY\r\n"},
      {"cursor up", Up, true, true, "NORTH", "NORTH\r\n"},
      {"home", Home, true, true, "NORTHWEST", "NORTHWEST\r\n"},
      {"page down", PgDn, true, true, "SOUTHEAST", "SOUTHEAST\r\n"},
      {"delete", Del, true, true, "EXIT", "EXIT\r\n"},
      {"F1 waits for the noun", F1 + "lamp\r", true, true, "GET LAMP", "GET LAMP\r\r\n"},
      {"backspace into the F1 command", F1 + "\b\b\r", true, true, "GE", "GET \b \b\b \b\r\r\n"},
      {"typed text then F8", "la" + F8, true, true, "LOOK", "LALOOK\r\n"},
      {"Esc then a table character", "\x1B" "B", true, true, "LOOK", "LOOK\r\n"},
      {"key not in the table empties the line", "la" + Keypad5 + "n\r", true, true, "N", "LAN\r\r\n"},
      {"Esc then an ordinary key empties the line", "ab\x1Bxn\r", true, true, "N", "ABN\r\r\n"},
      {"minus on an empty line", "-", false, true, "UP", "UP\r\n"},
      {"minus inside a word", "a-b\r", false, true, "A-B", "A-B\r\r\n"},
      {"plus discards the typed text", "ab+", false, true, "DOWN", "ABDOWN\r\n"},
      {"plus at the prompt", "+", true, true, "DOWN", "DOWN\r\n"},
      {"backspace on an empty line", "\b\bx\r", false, true, "X", "X\r\r\n"},
      {"backspace erases one character", "ab\bc\r", false, true, "AC", "AB\b \bC\r\r\n"},
      {"return alone", "\r", false, true, "", "\r\r\n"},
      {"the 81st character is echoed only", a81 + "\r", false, true, std::string(80, 'A'),
       std::string(81, 'A') + "\r\r\n"},
      {"echo as typed with /L", "Lamp\r", false, false, "LAMP", "Lamp\r\r\n"},
      {"echo in upper case", "lamp\r", false, true, "LAMP", "LAMP\r\r\n"},
      {"F1 in a question is stored as typed", F1 + "\r", false, true, "\x1B;", "\x1B;\r\r\n"},
      {"Esc in a question", "\x1B" "B\r", false, true, "\x1B" "B", "\x1B" "B\r\r\n"},
      {"tab and Ctrl-C are stored", "a\tb\x03\r", false, true, "A\tB\x03", "A\tB\x03\r\r\n"},
      {"blanks are kept", "  go  \r", false, true, "  GO  ", "  GO  \r\r\n"},
      {"only a to z are upper-cased", "\x84z{\r", false, true, "\x84Z{", "\x84Z{\r\r\n"},
      {"lower-case echo with /L", "get Lamp\r", false, false, "GET LAMP", "get Lamp\r\r\n"},
      {"only a to z change", "\x82x1\r", false, true, "\x82X1", "\x82X1\r\r\n"},
      {"backspace into the F1 text", F1 + "\b\bT\r", true, true, "GET", "GET \b \b\b \bT\r\r\n"},
      {"an unknown key empties the line", "ab" + "\0\x85"s + "c\r", true, true, "C", "ABC\r\r\n"},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedConsole fresh(c.keys);
    SetConsole(&fresh);
    TheConsoleState().functionKeysOn = c.functionKeys;
    TheConsoleState().echoUpperCase = c.echoUpper;
    EXPECT_EQ(ReadCommandLine(), c.line);
    EXPECT_EQ(fresh.Written(), c.echo);
    // No key may be left over. This also shows that F8, minus and plus need no Return, as their
    // cases supply none.
    EXPECT_EQ(fresh.KeysLeft(), 0u);
  }
}

// The Return in each case is taken by the pause at the end of the help, not by the line. Typed
// text is dropped in favour of LOOK. F5 has the scan code "?", so in a question its Esc is echoed
// as an ordinary character and the "?" that follows brings up the help.
TEST_F(LineEditorTest, QuestionMarkShowsTheKeyHelpAndGivesLook) {
  struct HelpCase {
    const char* name;
    std::string keys;
    bool functionKeys;
    std::string echoBefore;
  };
  const HelpCase cases[] = {
      {"at the prompt", "?\r", true, ""},
      {"after typed text", "ab?\r", true, "AB"},
      {"in a question", "?\r", false, ""},
      {"F5 in a question", F5 + "\r", false, "\x1B"},
  };
  for (const HelpCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedConsole fresh(c.keys);
    SetConsole(&fresh);
    TheConsoleState().functionKeysOn = c.functionKeys;
    // Not 0, so that the reset made by the help can be seen.
    State().LastDescribedRoom = 5;
    EXPECT_EQ(ReadCommandLine(), "LOOK");
    const std::string& written = fresh.Written();
    // 14 is the length of "EXPLAIN KEYS" (12) and its line end (2); the rest of the help has its
    // own test.
    EXPECT_EQ(written.substr(0, c.echoBefore.size() + 14), c.echoBefore + "EXPLAIN KEYS\r\n");
    EXPECT_EQ(State().LastDescribedRoom, 0);
    EXPECT_EQ(fresh.KeysLeft(), 0u);
  }
}

TEST_F(LineEditorTest, ColoursAndCursorAroundTheRead) {
  console.AddKeys("x\r");
  ReadCommandLine();
  // The input colours hold only while the line is typed: 14 on 0 going in, then a hidden cursor
  // and the normal 3 on 0 coming out.
  EXPECT_EQ(console.Switches(), (std::vector<std::string>{"cursor:block", "fg:14", "bg:0", "cursor:hidden",
                                                          "fg:3", "bg:0"}));
}

TEST_F(LineEditorTest, ThePrinterGetsEveryEchoedCharacter) {
  ScriptingOn() = true;
  TheConsoleState().functionKeysOn = true;
  // The first read ends at the Return and must leave F8 for the second. "ab" and a backspace leave
  // "A", which F1 then replaces with "GET ".
  console.AddKeys("ab\b" + F1 + "x\r" + F8);
  EXPECT_EQ(ReadCommandLine(), "GET X");
  EXPECT_EQ(ReadCommandLine(), "LOOK");
  // The escape-key command replaced the typed "A"; the empty-line write
  // after Return reaches the printer with its blank.
  EXPECT_EQ(console.Printed(0), "AB\b \bGET X\r \r\nLOOK\r\n");
}

// A terminal in its own line mode has shown the typed keys already: the
// screen gets only what the keys mean, the printer the echo as always.
TEST_F(LineEditorTest, AKeyboardThatEchoesItselfGetsNoSecondEcho) {
  console.SetInputEchoes(true);
  ScriptingOn() = true;
  TheConsoleState().functionKeysOn = true;
  // Four reads share these keys: F8 ends the first, the Return the second, and minus and plus are
  // whole commands at an empty prompt.
  console.AddKeys("lx\b" + F8 + "ook\r" + "-" + "+");
  EXPECT_EQ(ReadCommandLine(), "LOOK");
  EXPECT_EQ(ReadCommandLine(), "OOK");
  EXPECT_EQ(ReadCommandLine(), "UP");
  EXPECT_EQ(ReadCommandLine(), "DOWN");
  // "OOK" is missing, line end included, because the keyboard has shown it already; only the
  // commands that keys stand for are written.
  EXPECT_EQ(console.Written(), "LOOK\r\nUP\r\nDOWN\r\n");
  EXPECT_EQ(console.Printed(0), "LX\b \bLOOK\r\nOOK\r \r\nUP\r\nDOWN\r\n");
}

TEST_F(LineEditorTest, EndOfInputLeavesTheRead) {
  console.AddKeys("ab");
  // Two letters without a Return: the unfinished line is not returned.
  EXPECT_THROW(ReadCommandLine(), EndOfInput);
}

TEST_F(LineEditorTest, HitReturnWaitsOnTheConsolesOwnLineInput) {
  ScriptingOn() = true;
  console.AddKeys("xyz\r");
  HitReturn();
  const std::string pause = "                    -- Hit <RETURN> to continue --";
  // The typed "xyz" is shown by the console's own line input, which is why the printer, checked
  // next, gets the pause text without it.
  EXPECT_EQ(console.Written(), "\r\n" + pause + "xyz\r\n\r\n");
  EXPECT_EQ(console.Printed(0), " \r\n" + pause + " \r\n");
  // The "readline" entry shows that the pause reads a whole line at once. It falls between the
  // input colours and the return to the normal ones, with the cursor hidden.
  EXPECT_EQ(console.Switches(), (std::vector<std::string>{"fg:14", "bg:0", "cursor:hidden", "readline:xyz", "fg:3",
                                                          "bg:0"}));
}

// F8 takes two reads, Esc and then "B", and a real Esc takes one. A reader cannot tell F8 from Esc
// followed by "B", which is why the line editor treats the two alike.
TEST_F(LineEditorTest, KeyboardStreamGivesEscapeAndTheScanCode) {
  console.AddKeys("a" + F8 + "\x1B");
  EXPECT_EQ(KeyboardRead(), 'a');
  EXPECT_EQ(KeyboardRead(), '\x1B');
  EXPECT_EQ(KeyboardRead(), 'B');
  EXPECT_EQ(KeyboardRead(), '\x1B');
  EXPECT_THROW(KeyboardRead(), EndOfInput);
}

// Both openings are recorded on the same console: the first gives colour 14, the second, on a
// monochrome screen, 15.
TEST_F(LineEditorTest, OpeningTheKeyboardSetsTheFirstTextColour) {
  OpenKeyboardStream();
  console.SetMonochrome(true);
  OpenKeyboardStream();
  EXPECT_EQ(console.Switches(), (std::vector<std::string>{"fg:14", "bg:0", "fg:15", "bg:0"}));
}

}  // namespace
}  // namespace plyx

namespace plyx {
namespace {

TEST(ReadCommandLine, KeepsEightyCharactersAndEchoesMore) {
  // 85 letters against a limit of 80: the last five are echoed but not kept.
  test_support::UseScriptedConsole use(std::string(85, 'a') + "\r");
  EXPECT_EQ(ReadCommandLine(), std::string(80, 'A'));
  EXPECT_EQ(use.console.Written(), std::string(85, 'A') + "\r\r\n");
}

TEST(ReadCommandLine, BlockCursorWhileTyping) {
  test_support::UseScriptedConsole use("x\r");
  // The switches expected below are the default colours, so they are set first in case another
  // test has changed the shared settings.
  Colours() = kDefaultColours;
  ReadCommandLine();
  // Typing in the input colours, then back to the normal ones.
  std::vector<std::string> expected = {"cursor:block", "fg:14", "bg:0", "cursor:hidden", "fg:3", "bg:0"};
  EXPECT_EQ(use.console.Switches(), expected);
}

TEST(ReadCommandLine, EndOfInputReachesTheCaller) {
  test_support::UseScriptedConsole use("abc");
  EXPECT_THROW(ReadCommandLine(), EndOfInput);
}

TEST(HitReturn, WaitsForReturnThroughTheConsoleLine) {
  test_support::UseScriptedConsole use("typed\rnext");
  ScriptingOn() = true;
  HitReturn();
  EXPECT_EQ(use.console.Written(), "\r\n                    -- Hit <RETURN> to continue --typed\r\n\r\n");
  // The console's echo never reaches the printer.
  EXPECT_EQ(use.console.Printed(0), " \r\n                    -- Hit <RETURN> to continue -- \r\n");
  // The pause takes the keys up to the Return and no further; the four letters of "next" remain
  // for the following read.
  EXPECT_EQ(use.console.KeysLeft(), 4u);
}

}  // namespace
}  // namespace plyx

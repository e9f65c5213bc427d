#include "console/line_editor.h"

#include <gtest/gtest.h>

#include "support/scripted.h"

namespace plyx {
namespace {

struct EditCase {
  const char* what;
  std::string keys;
  bool functionKeys;
  bool echoUpper;
  std::string line;
  std::string written;
};

TEST(ReadCommandLine, Editing) {
  const std::string f8("\0B", 2), f1("\0;", 2), f11("\0\x85", 2);
  const EditCase cases[] = {
      {"upper-cased echo and line", "get lamp\r", false, true, "GET LAMP", "GET LAMP\r\r\n"},
      {"lower-case echo with /L", "get Lamp\r", false, false, "GET LAMP", "get Lamp\r\r\n"},
      {"only a to z change", "\x82x1\r", false, true, "\x82X1", "\x82X1\r\r\n"},
      {"blanks are kept", "  a  \r", false, true, "  A  ", "  A  \r\r\n"},
      {"backspace", "ab\bc\r", false, true, "AC", "AB\b \bC\r\r\n"},
      {"backspace on an empty line", "\b\bx\r", false, true, "X", "X\r\r\n"},
      {"empty line", "\r", false, true, "", "\r\r\n"},
      {"F8 at the prompt", f8, true, true, "LOOK", "LOOK\r\n"},
      {"typed text then F8", "la" + f8, true, true, "LOOK", "LALOOK\r\n"},
      {"F1 then a noun", f1 + "lamp\r", true, true, "GET LAMP", "GET LAMP\r\r\n"},
      {"backspace into the F1 text", f1 + "\b\bT\r", true, true, "GET", "GET \b \b\b \bT\r\r\n"},
      {"an unknown key empties the line", "ab" + f11 + "c\r", true, true, "C", "ABC\r\r\n"},
      {"F1 in a question is stored", f1 + "\r", false, true, "\x1b;", "\x1b;\r\r\n"},
      {"- on an empty line", "-", false, true, "UP", "UP\r\n"},
      {"- inside a word", "a-b\r", false, true, "A-B", "A-B\r\r\n"},
      {"+ anywhere", "ab+", false, true, "DOWN", "ABDOWN\r\n"},
  };
  for (const auto& c : cases) {
    test::UseScriptedConsole use(c.keys);
    FunctionKeysOn = c.functionKeys;
    EchoUpperCase = c.echoUpper;
    EXPECT_EQ(ReadCommandLine(), c.line) << c.what;
    EXPECT_EQ(use.console.Written(), c.written) << c.what;
    EXPECT_EQ(use.console.KeysLeft(), 0u) << c.what;
  }
  FunctionKeysOn = false;
  EchoUpperCase = true;
}

TEST(ReadCommandLine, KeepsEightyCharactersAndEchoesMore) {
  test::UseScriptedConsole use(std::string(85, 'a') + "\r");
  EXPECT_EQ(ReadCommandLine(), std::string(80, 'A'));
  EXPECT_EQ(use.console.Written(), std::string(85, 'A') + "\r\r\n");
}

TEST(ReadCommandLine, BlockCursorWhileTyping) {
  test::UseScriptedConsole use("x\r");
  ReadCommandLine();
  std::vector<std::string> expected = {"cursor:block", "cursor:hidden"};
  EXPECT_EQ(use.console.Switches(), expected);
}

TEST(ReadCommandLine, EndOfInputReachesTheCaller) {
  test::UseScriptedConsole use("abc");
  EXPECT_THROW(ReadCommandLine(), EndOfInput);
}

TEST(HitReturn, WaitsForReturnThroughTheConsoleLine) {
  test::UseScriptedConsole use("typed\rnext");
  State().ScriptingOn = true;
  HitReturn();
  EXPECT_EQ(use.console.Written(), "\r\n                    -- Hit <RETURN> to continue --typed\r\n\r\n");
  // The console's echo never reaches the printer.
  EXPECT_EQ(use.console.Printed(0), " \r\n                    -- Hit <RETURN> to continue -- \r\n");
  EXPECT_EQ(use.console.KeysLeft(), 4u);
}

}  // namespace
}  // namespace plyx

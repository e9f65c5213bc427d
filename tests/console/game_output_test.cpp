#include "console/game_output.h"

#include <gtest/gtest.h>

#include "support/scripted.h"

namespace plyx {
namespace {

TEST(GameOutput, EmptyLineShowsNoBlankButThePrinterGetsIt) {
  test::UseScriptedConsole use;
  State().ScriptingOn = true;
  GameWriteLine(" ");
  EXPECT_EQ(use.console.Written(), "\r\n");
  EXPECT_EQ(use.console.Printed(0), " \r\n");
}

TEST(GameOutput, TextsThatOnlyBeginWithABlankAreUnchanged) {
  const char* texts[] = {" (in the ", "  \r\n", " x\r\n", " "};
  for (const char* text : texts) {
    test::UseScriptedConsole use;
    GameWrite(text);
    EXPECT_EQ(use.console.Written(), text);
  }
}

TEST(GameOutput, ABlankThenALineEndInTwoCallsKeepsTheBlank) {
  test::UseScriptedConsole use;
  GameWrite(" ");
  GameWriteLine();
  EXPECT_EQ(use.console.Written(), " \r\n");
}

TEST(GameOutput, NothingReachesThePrinterWhileTheTranscriptIsOff) {
  test::UseScriptedConsole use;
  GameWriteLine("hello");
  GameWriteNumber(-12);
  GameWriteChar('!');
  EXPECT_EQ(use.console.Written(), "hello\r\n-12!");
  EXPECT_EQ(use.console.Printed(0), "");
}

TEST(GameOutput, LongCallsArriveWholeAndInOrder) {
  test::UseScriptedConsole use;
  State().ScriptingOn = true;
  std::string text;
  for (int i = 0; i < 300; ++i) text.push_back(static_cast<char>('a' + i % 26));
  GameWriteLine(text);
  EXPECT_EQ(use.console.Written(), text + "\r\n");
  EXPECT_EQ(use.console.Printed(0), text + "\r\n");
}

TEST(GameOutput, APrinterThatIsNotSelectedStopsTheEchoButNotTheScreen) {
  test::UseScriptedConsole use;
  State().ScriptingOn = true;
  use.console.SetPrinterStatus(0, 0x80);
  GameWriteLine("text");
  EXPECT_EQ(use.console.Written(), "text\r\n");
  EXPECT_EQ(use.console.Printed(0), "");
}

TEST(ConsoleOutput, NeverReachesThePrinter) {
  test::UseScriptedConsole use;
  State().ScriptingOn = true;
  ConsoleWriteLine("Cannot find directory: x");
  EXPECT_EQ(use.console.Written(), "Cannot find directory: x\r\n");
  EXPECT_EQ(use.console.Printed(0), "");
}

}  // namespace
}  // namespace plyx

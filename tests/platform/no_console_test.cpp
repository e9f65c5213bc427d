// Without a console set (or after SetConsole(nullptr)) the console shows
// nothing, its printer is not ready and its keyboard has ended, instead of
// reaching through a null pointer.
#include <gtest/gtest.h>

#include "console/console_state.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/scripted/scripted_console.h"

namespace plyx {
namespace {

TEST(NoConsole, ShowsNothingAndItsKeyboardHasEnded) {
  SetConsole(nullptr);
  Console& console = TheConsole();
  console.WriteText("nobody sees this\r\n");
  console.GotoXY(5, 5);
  EXPECT_EQ(console.WhereX(), 1);
  EXPECT_TRUE(console.KeyPressed());
  EXPECT_THROW(console.ReadKey(), EndOfInput);
  EXPECT_THROW(console.ReadLine(), EndOfInput);
  EXPECT_EQ(console.PrinterStatus(0) & 0x10, 0);  // not selected: not ready
  EXPECT_EQ(console.PrintChar(0, 'A') & 0x10, 0);
}

TEST(NoConsole, ASetConsoleIsTheConsoleUntilItIsTakenAway) {
  ScriptedConsole scripted;
  SetConsole(&scripted);
  EXPECT_EQ(&TheConsole(), &scripted);
  SetConsole(nullptr);
  EXPECT_NE(&TheConsole(), &scripted);
}

TEST(ConsoleStateTest, OneResetGivesTheStartingState) {
  ConsoleState& state = TheConsoleState();
  state.functionKeysOn = true;
  state.echoUpperCase = false;
  state.pendingScanCode = 'H';
  state.colours.TextColour = 12;
  state.output.count = 5;
  SetNoDelay(true);
  ResetConsoleState();
  EXPECT_FALSE(NoDelay());
  EXPECT_FALSE(state.functionKeysOn);
  EXPECT_TRUE(state.echoUpperCase);
  EXPECT_FALSE(state.pendingScanCode.has_value());
  EXPECT_EQ(state.colours, kDefaultColours);
  EXPECT_EQ(state.output.count, 0);
}

}  // namespace
}  // namespace plyx

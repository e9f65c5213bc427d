/*
 * Calls ShowKeyHelp once on a scripted console and compares the complete screen text with an
 * expected one built here. The two boxes are written as Unicode drawings and turned into code page
 * 437 bytes, since the console records bytes. A single Return is supplied as input for the pause
 * at the end. The last described room and the cursor switches are checked as side effects of the
 * call.
 */
#include "console/key_help.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/game_output.h"
#include "console/screen.h"
#include "database/world.h"
#include "platform/cp437.h"
#include "platform/scripted/scripted_console.h"

namespace plyx {
namespace {

// A UTF-8 line of the drawing as the code page 437 bytes the game writes.
std::string Cp437(const std::u32string& text) {
  std::string bytes;
  // The result of the lookup is used without a test, so a character put into the drawing must
  // exist in code page 437. Each one becomes a single byte, which keeps the columns aligned.
  for (char32_t c : text) bytes.push_back(static_cast<char>(*UnicodeToCp437(c)));
  return bytes;
}

TEST(KeyHelpTest, TwoBoxesOfKeysAndThePause) {
  // This Return answers the pause; without it the input would run out there.
  ScriptedConsole console("\r");
  SetConsole(&console);
  ResetWorld();
  OpenGameOutput();
  // Any room but 0 would do: the call must set it to 0, and a start at 0 would prove nothing.
  State().LastDescribedRoom = 7;
  ShowKeyHelp();

  // Four blanks, the function-key box (two cells of 9), five blanks, the
  // cursor-key box narrowing from four cells to three and two.
  const std::vector<std::u32string> drawing = {
      U"    ┌─────────┬─────────┐     ┌─────────┬─────────┬─────────┬─────────┐",
      U"    │   F1    │   F2    │     │  Home   │    ^    │  Pg Up  │    -    │",
      U"    │   GET   │  DROP   │     │NORTHWEST│  NORTH  │NORTHEAST│   UP    │",
      U"    ├─────────┼─────────┤     ├─────────┼─────────┼─────────┼─────────┤",
      U"    │   F3    │   F4    │     │   <--   │         │   -->   │    +    │",
      U"    │ EXAMINE │  READ   │     │  WEST   │         │  EAST   │  DOWN   │",
      U"    ├─────────┼─────────┤     ├─────────┼─────────┼─────────┼─────────┘",
      U"    │   F5    │   F6    │     │   End   │    v    │  Pg Dn  │",
      U"    │  OPEN   │  CLOSE  │     │SOUTHWEST│  SOUTH  │SOUTHEAST│",
      U"    ├─────────┼─────────┤     ├─────────┼─────────┼─────────┘",
      U"    │   F7    │   F8    │     │   Ins   │   Del   │",
      U"    │INVENTORY│  LOOK   │     │  ENTER  │  EXIT   │",
      U"    ├─────────┼─────────┤     └─────────┴─────────┘",
      U"    │   F9    │   F10   │",
      U"    │  SCORE  │  HELP   │",
      U"    └─────────┴─────────┘",
  };
  std::string expected =
      "EXPLAIN KEYS\r\n"
      "\r\n"
      "\r\n"
      "You may use a single key to enter many of the most common commands:\r\n"
      "\r\n"
      "        FUNCTION KEYS                        CURSOR KEYS\r\n";
  for (const auto& line : drawing) expected += Cp437(line) + "\r\n";
  expected += "\r\n";
  // The same pause text that HitReturn writes, with nothing typed before the Return.
  expected += "\r\n                    -- Hit <RETURN> to continue --\r\n\r\n";
  EXPECT_EQ(console.Written(), expected);
  EXPECT_EQ(State().LastDescribedRoom, 0);
  // Only the first and the last switch are fixed: the cursor is hidden first, and the block cursor
  // is back at the end.
  EXPECT_EQ(console.Switches().front(), "cursor:hidden");
  EXPECT_EQ(console.Switches().back(), "cursor:block");
}

}  // namespace
}  // namespace plyx

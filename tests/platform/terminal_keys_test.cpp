// The keys of the terminal library as the game's keyboard gives them.
#include "platform/terminal/terminal_keys.h"

// Must come before curses.h, which reads it to decide whether to declare its wide-character parts.
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <gtest/gtest.h>

#include <string>

namespace plyx {
namespace {

// The kind says how to read the key: KEY_CODE_YES marks a curses key code, OK an ordinary
// character. An empty keys means that the game gets nothing.
struct CursesKeyCase {
  const char* name;
  int kind;
  wint_t key;
  std::string keys;
};

void PrintTo(const CursesKeyCase& c, std::ostream* os) { *os << c.name; }

class CursesKeys : public ::testing::TestWithParam<CursesKeyCase> {};

// One call may give two bytes: an extended key is a zero followed by its code.
TEST_P(CursesKeys, AreTheKeyboardsKeys) { EXPECT_EQ(GameKeysOf(GetParam().kind, GetParam().key), GetParam().keys); }

// Strings with a zero byte are built with an explicit length, as they would otherwise end at the
// zero. Function keys count up from 0x3b, so F10 is 0x3b + 9 = 0x44. Characters go through code
// page 437: 0xE9 becomes 0x82, while 0x20AC has no byte there and is dropped.
const CursesKeyCase kCursesKeyCases[] = {
    {.name = "F1", .kind = KEY_CODE_YES, .key = static_cast<wint_t>(KEY_F(1)), .keys = std::string("\0\x3b", 2)},
    {.name = "F10", .kind = KEY_CODE_YES, .key = static_cast<wint_t>(KEY_F(10)), .keys = std::string("\0\x44", 2)},
    {.name = "F11IsNoKeyOfTheGame", .kind = KEY_CODE_YES, .key = static_cast<wint_t>(KEY_F(11)), .keys = ""},
    {.name = "Up", .kind = KEY_CODE_YES, .key = KEY_UP, .keys = std::string("\0\x48", 2)},
    {.name = "KeypadCornerIsHome", .kind = KEY_CODE_YES, .key = KEY_A1, .keys = std::string("\0\x47", 2)},
    {.name = "PageDown", .kind = KEY_CODE_YES, .key = KEY_NPAGE, .keys = std::string("\0\x51", 2)},
    {.name = "Insert", .kind = KEY_CODE_YES, .key = KEY_IC, .keys = std::string("\0\x52", 2)},
    {.name = "BackspaceKey", .kind = KEY_CODE_YES, .key = KEY_BACKSPACE, .keys = "\b"},
    {.name = "KeypadEnter", .kind = KEY_CODE_YES, .key = KEY_ENTER, .keys = "\r"},
    {.name = "LineFeedIsReturn", .kind = OK, .key = '\n', .keys = "\r"},
    {.name = "RuboutIsBackspace", .kind = OK, .key = 127, .keys = "\b"},
    {.name = "NulIsCtrlAt", .kind = OK, .key = 0, .keys = std::string("\0\x03", 2)},
    {.name = "Letter", .kind = OK, .key = 'q', .keys = "q"},
    {.name = "EAcuteIsItsCodePageByte", .kind = OK, .key = 0xE9, .keys = "\x82"},
    {.name = "EuroSignHasNoByte", .kind = OK, .key = 0x20AC, .keys = ""},
};

INSTANTIATE_TEST_SUITE_P(Terminal, CursesKeys, ::testing::ValuesIn(kCursesKeyCases),
                         [](const ::testing::TestParamInfo<CursesKeyCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace plyx

// The forms in which the web page hands the program its keys and takes
// the screen's cells, tested natively.
#include "platform/web/web_page.h"

#include <gtest/gtest.h>

#include <string>

namespace plyx::web {
namespace {

struct KeyCase {
  const char* name;
  int pageKey;
  std::string keys;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class PageKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(PageKeys, AreTheKeyboardsKeys) { EXPECT_EQ(GameKeysOf(GetParam().pageKey), GetParam().keys); }

const KeyCase kKeyCases[] = {
    {.name = "Letter", .pageKey = 'a', .keys = "a"},
    {.name = "Return", .pageKey = 13, .keys = "\r"},
    {.name = "CtrlA", .pageKey = 1, .keys = "\x01"},
    {.name = "CtrlAtIsAnExtendedKey", .pageKey = 0, .keys = std::string("\0\x03", 2)},
    {.name = "F1", .pageKey = kExtendedKey + 59, .keys = std::string("\0\x3b", 2)},
    {.name = "Delete", .pageKey = kExtendedKey + 83, .keys = std::string("\0\x53", 2)},
    {.name = "EAcuteIsItsCodePageByte", .pageKey = 0xE9, .keys = "\x82"},
    {.name = "BoxLineIsItsCodePageByte", .pageKey = 0x2500, .keys = "\xc4"},
    {.name = "EuroSignHasNoByte", .pageKey = 0x20AC, .keys = ""},
    {.name = "BeyondTheScanCodes", .pageKey = kExtendedKey + 256, .keys = ""},
    {.name = "NegativeIsNothing", .pageKey = -5, .keys = ""},
};

INSTANTIATE_TEST_SUITE_P(Web, PageKeys, ::testing::ValuesIn(kKeyCases),
                         [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST(PageCells, HoldThePictureAndTheColours) {
  // "A" yellow (14) on blue (1).
  EXPECT_EQ(PackCell({.character = 'A', .foreground = 14, .background = 1}), 0x41u | 14u << 16 | 1u << 20);
  // A control byte shows its picture: ESC is the left arrow U+2190.
  EXPECT_EQ(PackCell({.character = 27, .foreground = 7, .background = 0}), 0x2190u | 7u << 16);
  // The box line of code page 437 (0xC4) is U+2500; bright white on grey.
  EXPECT_EQ(PackCell({.character = 0xC4, .foreground = 15, .background = 7}), 0x2500u | 15u << 16 | 7u << 20);
}

}  // namespace
}  // namespace plyx::web

#include <gtest/gtest.h>

#include "platform/cp437.h"

namespace plyx {
namespace {

// What a screen cell shows: the control bytes as their pictures (the web
// grid draws every byte), everything else as the character set says.
TEST(Cp437Glyph, ControlBytesShowTheirPictures) {
  const struct {
    std::uint8_t byte;
    char32_t shown;
  } cases[] = {
      {0, U' '},      {1, U'\u263A'}, {7, U'\u2022'}, {8, U'\u25D8'}, {10, U'\u25D9'}, {13, U'\u266A'},
      {27, U'\u2190'}, {31, U'\u25BC'}, {32, U' '},     {'A', U'A'},     {126, U'~'},      {127, U'\u2302'},
      {0xB3, U'\u2502'}, {0xC4, U'\u2500'}, {0xDA, U'\u250C'}, {0xFF, U'\u00A0'},
  };
  for (const auto& row : cases)
    EXPECT_EQ(Cp437Glyph(row.byte), row.shown) << "byte " << int(row.byte);
}

}  // namespace
}  // namespace plyx

// The escapes of the game source: what plyx-inspect writes for each kind
// of byte, and that the writer reads every byte back.
#include "gamewriter/source_escapes.h"

#include <gtest/gtest.h>

#include <string>

namespace plyx {
namespace {

TEST(SourceEscapes, EachKindOfByte) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string escaped;  // as inside quotes
    std::string shown;    // in a message
  } cases[] = {
      {.name = "plain", .bytes = "a lamp", .escaped = "a lamp", .shown = "a lamp"},
      {.name = "quote and backslash", .bytes = "\"\\", .escaped = "\\\"\\\\", .shown = "\"\\"},
      {.name = "line ends and tab", .bytes = "a\r\nb\tc", .escaped = "a\\r\\nb\\tc", .shown = "a\\r\\nb\\tc"},
      {.name = "NUL", .bytes = std::string("a\0b", 3), .escaped = "a\\0b", .shown = "a\\0b"},
      {.name = "NUL before a digit", .bytes = std::string("\0" "1", 2), .escaped = "\\x001", .shown = "\\x001"},
      {.name = "NUL at the end", .bytes = std::string("a\0", 2), .escaped = "a\\0", .shown = "a\\0"},
      {.name = "control bytes", .bytes = "\x01\x1b[2J\x7f", .escaped = "\\x01\\x1B[2J\\x7F", .shown = "\\x01\\x1B[2J\\x7F"},
      {.name = "bytes 128 to 255", .bytes = "caf\x82\xff", .escaped = "caf\\x82\\xFF", .shown = "caf\\x82\\xFF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(gamewriter::EscapedBytes(c.bytes), c.escaped);
    EXPECT_EQ(gamewriter::Shown(c.bytes), c.shown);
    std::string back, error;
    ASSERT_TRUE(gamewriter::UnescapedBytes(c.escaped, back, error)) << error;
    EXPECT_EQ(back, c.bytes);
  }
}

TEST(SourceEscapes, EveryByteComesBack) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  std::string back, error;
  ASSERT_TRUE(gamewriter::UnescapedBytes(gamewriter::EscapedBytes(all), back, error)) << error;
  EXPECT_EQ(back, all);
  // Lower-case hexadecimal digits are read too.
  ASSERT_TRUE(gamewriter::UnescapedBytes("\\xff\\xAb", back, error)) << error;
  EXPECT_EQ(back, "\xff\xab");
}

}  // namespace
}  // namespace plyx

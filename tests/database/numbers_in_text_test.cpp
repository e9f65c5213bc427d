// Numbers read from typed text: the first run of digits anywhere in a
// line, and a word that is a whole number.
#include <gtest/gtest.h>

#include "database/text.h"

namespace plyx {
namespace {

struct NumberCase {
  const char* text;
  int16_t number;
};

TEST(NumberInTextTest, TakesTheFirstRunOfDigits) {
  const NumberCase kCases[] = {
      {"ABC12DEF34", 12}, {"X7", 7},          {"NO DIGITS", 0},   {"", 0},
      {"-5", 5},          {"I SAY 2", 2},     {"007", 7},         {"32767", 32767},
      {"32768", 32767},   {"99999", 32767},   {"12345678901", 32767},
      // Only the first ten characters of the run are read.
      {"0000000000012", 0}, {"00000000012", 1},
  };
  for (const NumberCase& c : kCases) EXPECT_EQ(NumberInText(c.text), c.number) << c.text;
}

TEST(WholeNumberOfTest, ReadsASignedWordOfDigitsOnly) {
  const NumberCase kCases[] = {
      {"42", 42},     {"-7", -7},      {"+7", 7},           {"  12", 12},        {"12A", 0},
      {"A12", 0},     {"", 0},         {"-", 0},            {"12 ", 0},          {"99999", 32767},
      {"32767", 32767}, {"-32768", -32768}, {"-99999", -32768}, {"0", 0},
  };
  for (const NumberCase& c : kCases) EXPECT_EQ(WholeNumberOf(c.text), c.number) << c.text;
}

}  // namespace
}  // namespace plyx

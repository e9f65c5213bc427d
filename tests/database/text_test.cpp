#include "database/text.h"

#include <gtest/gtest.h>

#include <string>

namespace plyx {
namespace {

struct TextCase {
  std::string input;
  std::string expected;
};

TEST(TrimUpperTest, TrimsBlanksAndUpperCasesLettersOnly) {
  const TextCase cases[] = {
      {"  get lamp  ", "GET LAMP"},
      {"   ", ""},
      {"", ""},
      {"a  b", "A  B"},
      {"\tx\t", "\tX\t"},            // only blanks are trimmed
      {"\x82t\xA4", "\x82T\xA4"},    // code-page letters stay as they are
      {"{`@[z}", "{`@[Z}"},          // neighbours of the letter ranges stay
  };
  for (const TextCase& c : cases) {
    std::string text = c.input;
    TrimUpper(text);
    EXPECT_EQ(text, c.expected) << "input \"" << c.input << "\"";
    EXPECT_EQ(TrimmedUpper(c.input), c.expected) << "input \"" << c.input << "\"";
  }
}

TEST(LowerCaseTest, LowersTheLettersAToZOnly) {
  const TextCase cases[] = {
      {"RED Lamp", "red lamp"},
      {"", ""},
      {" ", " "},
      {"\x8E\x99X", "\x8E\x99x"},  // bytes above 127 are not letters here
      {"@[AZ]", "@[az]"},
      {"DARK-GREEN_1", "dark-green_1"},
  };
  for (const TextCase& c : cases) {
    std::string text = c.input;
    LowerCase(text);
    EXPECT_EQ(text, c.expected) << "input \"" << c.input << "\"";
    EXPECT_EQ(Lowered(c.input), c.expected) << "input \"" << c.input << "\"";
  }
}

TEST(IsWordCharTest, TheWordCharacterSet) {
  const std::string word = "-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";
  for (int c = 0; c < 256; ++c) {
    const char ch = static_cast<char>(c);
    EXPECT_EQ(IsWordChar(ch), word.find(ch) != std::string::npos) << "character " << c;
  }
}

TEST(FirstWordTest, SkipsToTheFirstWordAndKeepsAtMost22) {
  const TextCase cases[] = {
      {"GET LAMP", "GET"},
      {"...,GET lamp", "GET"},
      {"  !! ", ""},
      {"", ""},
      {"it's", "it"},
      {"a_b-9 c", "a_b-9"},
      {"-", "-"},
      {"\x8E" "B", "B"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRSTUV"},
      {"ABCDEFGHIJKLMNOPQRSTUV WX", "ABCDEFGHIJKLMNOPQRSTUV"},
  };
  for (const TextCase& c : cases)
    EXPECT_EQ(FirstWord(c.input), c.expected) << "input \"" << c.input << "\"";
}

TEST(RestAfterFirstWordTest, EverythingAfterTheWordAndABlank) {
  const TextCase cases[] = {
      {"", " "},                      // no word at all
      {"...", " "},
      {"GET LAMP", " LAMP "},
      {"GET", " "},                   // the word at the end
      {"  GET", " "},
      {"LAMP LAMP ON", " LAMP ON "},  // the first occurrence is the word itself
      {"GO GOLD", " GOLD "},
      {"!GET, LAMP", ", LAMP "},
      // The word is cut at 22 characters; the rest starts after the cut.
      {"ABCDEFGHIJKLMNOPQRSTUVWXY Z", "WXY Z "},
  };
  for (const TextCase& c : cases)
    EXPECT_EQ(RestAfterFirstWord(c.input), c.expected) << "input \"" << c.input << "\"";
}

TEST(RestAfterFirstWordTest, KeptTo80Characters) {
  const std::string after(79, 'x');
  // " " + 79 x + the added blank is 81 characters: the blank is lost.
  EXPECT_EQ(RestAfterFirstWord("A " + after), " " + after);
  EXPECT_EQ(RestAfterFirstWord("A " + after.substr(1)), " " + after.substr(1) + " ");
}

struct ReplaceCase {
  std::string find;
  std::string replacement;
  std::string line;
  bool lower;
  std::string expected;
};

TEST(ReplaceAllTest, ReplacesEveryOccurrence) {
  const ReplaceCase cases[] = {
      {",", " AND ", "GET LAMP,KEY", false, "GET LAMP AND KEY"},
      {",", " AND ", "NO COMMA", false, "NO COMMA"},
      {"  ", " ", "A    B", false, "A B"},  // runs shrink to one blank
      {"$NOUN$", "LAMP", "the $NOUN$ and $NOUN$", true, "the lamp and lamp"},
      {"$NOUN$", "LAMP", "the $NOUN$", false, "the LAMP"},
      {"$ADJECTIVE$", "", "the $ADJECTIVE$ lamp", false, "the  lamp"},
      // A replacement that makes a new occurrence with its neighbours is
      // replaced again.
      {"AB", "B", "AAAB", false, "B"},
      // An empty find text has nothing to replace (and the loop ends).
      {"", "X", "ABC", false, "ABC"},
  };
  for (const ReplaceCase& c : cases) {
    std::string line = c.line;
    ReplaceAll(c.find, c.replacement, line, c.lower);
    EXPECT_EQ(line, c.expected) << "find \"" << c.find << "\" in \"" << c.line << "\"";
  }
}

TEST(ReplaceAllTest, ALineThatGrowsIsCutTo80) {
  std::string line(50, 'X');
  ReplaceAll("X", "YY", line, false);
  EXPECT_EQ(line, std::string(80, 'Y'));

  line = "#VAR#" + std::string(70, '.') + "#VAR#";
  ReplaceAll("#VAR#", "1234567890", line, false);
  EXPECT_EQ(line, "1234567890" + std::string(70, '.'));
}

TEST(ReplaceAllTest, AWorkingCopyBeyond255CharactersStillEnds) {
  // 80 X grow by three characters per replacement: the copy reaches 255
  // characters long before the last X is replaced, and the text pushed
  // beyond is lost.
  std::string line(80, 'X');
  ReplaceAll("X", "yyyy", line, false);
  EXPECT_EQ(line, std::string(80, 'y'));

  line = std::string(80, 'x');
  ReplaceAll("x", "ABCDEFGHIJKLMNOPQRSTUV", line, true);
  std::string expected;
  while (expected.size() < 80) expected += "abcdefghijklmnopqrstuv";
  EXPECT_EQ(line, expected.substr(0, 80));
}

TEST(ReplaceAllTest, AReplacementHoldingItsFindTextStillEnds) {
  // "$NOUN$" stands for a player's word, which could itself be "$NOUN$".
  std::string line = "take the $NOUN$ now";
  ReplaceAll("$NOUN$", "$NOUN$", line, false);
  EXPECT_EQ(line, "take the $NOUN$ now");
  line = "A";
  ReplaceAll("A", "AB", line, false);
  EXPECT_EQ(line, "A" + std::string(79, 'B'));
}

}  // namespace
}  // namespace plyx

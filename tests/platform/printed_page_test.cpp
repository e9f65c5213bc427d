#include "platform/printed_page.h"

#include <gtest/gtest.h>

#include <string>

namespace plyx {
namespace {

std::string PageOf(const std::string& sent, bool endLine) {
  PrintedPage page;
  std::string out;
  for (char c : sent) page.Put(static_cast<std::uint8_t>(c), out);
  if (endLine) page.EndLine(out);
  return out;
}

struct PageCase {
  const char* name;
  std::string sent;  // the characters sent to the printer
  bool endLine;      // the transcript stops after them
  std::string page;  // the text of the file
};

const std::string k80(80, 'a');

// Worked out as a line printer prints: LF ends a line, CR brings the head
// back, Backspace moves it back one column, a blank over a character
// leaves it, a character over a character shows the later one.
const PageCase kCases[] = {
    {"a command and its Return", "Now what? GET LAMP\r \r\n", false, "Now what? GET LAMP\n"},
    {"an empty line of the game", " \r\n", false, "\n"},
    {"line ends in a row", "a\r\n\r\n\r\nb\r\n", false, "a\n\n\nb\n"},
    {"trailing blanks dropped", "abc   \r\n", false, "abc\n"},
    {"a typing mistake overtyped", "GEX\b \bT\r \r\n", false, "GET\n"},
    {"a rubbed-out letter stays on paper", "LOOKX\b \b\r \r\n", false, "LOOKX\n"},
    {"carriage return overprints", "abc\rx\n", false, "xbc\n"},
    {"a later character shows over an earlier one", "word\r____\n", false, "____\n"},
    {"blanks over characters leave them", "abcd\r    e\n", false, "abcde\n"},
    {"Backspace stops at the first column", "\b\bab\b\b\bc\n", false, "cb\n"},
    {"the line left open when the transcript stops", "Now what? ", true, "Now what?\n"},
    {"a line left open with a partly typed command", " \r\nNow what? LO", true, "\nNow what? LO\n"},
    {"nothing printed since the last line end", "a\r\n", true, "a\n"},
    {"only the head moved", "a\r\n\r\b", true, "a\n"},
    {"blanks only, left open", "   ", true, "\n"},
    {"a form feed ends the line", "page\fnext\n", false, "page\nnext\n"},
    {"a form feed after a line end adds no line", "a\n\f", true, "a\n"},
    {"code page 437 as UTF-8", "\xC4\x82\xDB\n", false, "\u2500\u00e9\u2588\n"},
    {"other control characters print nothing", "a\x07" "b\x1b" "c\x7f" "d\x03\n", false, "abcd\n"},
    {"a tab moves to the next stop of eight", "a\tb\n", false, "a       b\n"},
    {"eighty characters make one line", k80 + "\r\n", false, k80 + "\n"},
    {"the eighty-first character starts the next line", k80 + "bc\r\n", false, k80 + "\nbc\n"},
    {"Backspace at the end of a full line", k80 + "\bZ\n", false, std::string(79, 'a') + "Z\n"},
    {"nothing sent", "", true, ""},
};

TEST(PrintedPageTest, TheCharactersSentGiveThePrintedPage) {
  for (const PageCase& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PageOf(c.sent, c.endLine), c.page);
  }
}

TEST(PrintedPageTest, ALineIsHandedOnWhenItEndsNotBefore) {
  PrintedPage page;
  std::string out;
  for (char c : std::string("Now what? LOOK\r ")) page.Put(static_cast<std::uint8_t>(c), out);
  EXPECT_EQ(out, "");
  page.Put('\n', out);
  EXPECT_EQ(out, "Now what? LOOK\n");
  page.EndLine(out);
  EXPECT_EQ(out, "Now what? LOOK\n");
}

}  // namespace
}  // namespace plyx

#include "platform/plain/plain_console.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "platform/cp437.h"

namespace plyx {
namespace {

// All keys that `input` gives, until the end of input; `fromTerminal`: as
// typed on a terminal rather than sent through a pipe.
std::string KeysOf(const std::string& input, bool fromTerminal = false) {
  std::istringstream in(input);
  std::ostringstream out;
  PlainConsole console(in, out, false, fromTerminal);
  std::string keys;
  // The exception is the only way out: ReadKey has no return value for the end of input, since
  // zero already announces an extended key.
  for (;;) {
    try {
      keys.push_back(static_cast<char>(console.ReadKey()));
    } catch (const EndOfInput&) {
      return keys;
    }
  }
}

TEST(PlainConsoleKeys, Decoding) {
  struct Case {
    const char* what;
    std::string input;
    std::string keys;
  };
  // Expected keys containing a zero byte are built with an explicit length, because a plain
  // literal would end at the zero. "\x1b" stands apart from "Bx" because B is a hex digit and
  // would be read as part of the escape.
  const Case cases[] = {
      {"letters", "ab", "ab"},
      {"LF is Return", "a\nb\n", "a\rb\r"},
      {"CR LF is one Return", "a\r\nb", "a\rb"},
      {"lone CR is Return", "a\rb", "a\rb"},
      {"CR CR LF", "\r\r\n", "\r\r"},
      {"F1 as ESC ;", "\x1b;", std::string("\0;", 2)},
      {"F8 then a letter", "\x1b" "Bx", std::string("\0Bx", 3)},
      {"cursor up", "\x1bH", std::string("\0H", 2)},
      {"ESC ESC", "\x1b\x1b", std::string("\0\x1b", 2)},
      {"ESC at the end", "a\x1b", "a\x1b"},
      {"two-byte UTF-8 with a cp437 form", "\xc3\xa9", "\x82"},       // é
      {"three-byte UTF-8 with a cp437 form", "\xe2\x96\x91", "\xb0"},  // ░
      {"UTF-8 without a cp437 form is dropped", "a\xe2\x82\xacz", "az"},  // €
      {"a stray continuation byte is dropped", "a\x80z", "az"},
      {"a cut sequence is dropped", "a\xc3", "a"},
      {"control characters as they are", "\t\b", "\t\b"},
      {"a NUL byte is Ctrl-@ and leaves the next key alone", std::string("\0x", 2), std::string("\0\x03x", 3)},
      {"LF after an escaped CR is a Return of its own", "\x1b\r\n", std::string("\0\r\r", 3)},
      {"CR LF CR LF", "\r\n\r\n", "\r\r"},
      {"LF CR is two Returns", "\n\r", "\r\r"},
      {"empty input", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(KeysOf(c.input), c.keys) << c.what;
}

// A terminal sends its function, cursor and keypad keys as sequences: each
// is one key, or none, never a key followed by stray letters.
TEST(PlainConsoleKeys, TheSequencesOfATerminal) {
  struct Case {
    const char* what;
    std::string input;
    std::string keys;
  };
  // The sequence "ESC [ 1" broken off by LF shows that the LF is not swallowed with it: the
  // unfinished part yields nothing and the Return still arrives.
  const Case cases[] = {
      {"F1 as ESC O P", "\x1bOP", std::string("\0;", 2)},
      {"F1, then a word and Return", "\x1bOPlamp\n", std::string("\0;lamp\r", 7)},
      {"cursor up as ESC [ A", "\x1b[A", std::string("\0H", 2)},
      {"F5 as ESC [ 15 ~", "\x1b[15~", std::string("\0?", 2)},
      {"keypad minus", "\x1bOm", "-"},
      {"an unknown sequence is dropped whole", "\x1b[Zx", "x"},
      {"a sequence cut by the line end", "\x1b[1\n", "\r"},
      {"Esc and a letter keep their meaning", "\x1b" "B", std::string("\0B", 2)},
  };
  for (const auto& c : cases) EXPECT_EQ(KeysOf(c.input, true), c.keys) << c.what;
  // Through a pipe, Esc and the next byte are one extended key as ever.
  EXPECT_EQ(KeysOf("\x1bOP"), std::string("\0OP", 3));
}

// Input that arrives in parts, as through a pipe whose writer waits for
// the game's answer before it sends more.
class ChunkedInput : public std::streambuf {
 public:
  explicit ChunkedInput(std::vector<std::string> chunks) : chunks_(std::move(chunks)) {}
  std::size_t ChunksServed() const { return served_; }

 protected:
  // The stream calls this only when the current chunk is used up, so served_ tells how often the
  // reader had to ask for more.
  int_type underflow() override {
    if (served_ == chunks_.size()) return traits_type::eof();
    std::string& chunk = chunks_[served_++];
    // The get area points straight into the stored string, so chunks_ must stay unchanged while
    // the stream reads. Chunks must not be empty, as the first character is returned at once.
    setg(chunk.data(), chunk.data(), chunk.data() + chunk.size());
    return traits_type::to_int_type(chunk[0]);
  }

 private:
  std::vector<std::string> chunks_;
  std::size_t served_ = 0;
};

// The first chunk ends in CR. A console that looked ahead for an LF before delivering the Return
// would fetch the second chunk, and with a writer waiting for an answer both sides would hang.
TEST(PlainConsoleKeys, AReturnByCrAloneIsDeliveredWithoutWaitingForMore) {
  ChunkedInput chunks({"go\r", "\nx"});
  std::istream in(&chunks);
  std::ostringstream out;
  PlainConsole console(in, out);
  EXPECT_EQ(console.ReadKey(), 'g');
  EXPECT_EQ(console.ReadKey(), 'o');
  EXPECT_EQ(console.ReadKey(), 13);
  EXPECT_EQ(chunks.ChunksServed(), 1u);
  // The LF that completes the pair is no key of its own.
  EXPECT_EQ(console.ReadKey(), 'x');
}

// KeyPressed reports true at the end of input, so a loop that polls before reading still gets to
// the ReadKey that throws.
TEST(PlainConsoleKeys, EndOfInputIsThrownAgainAndAgain) {
  std::istringstream in("");
  std::ostringstream out;
  PlainConsole console(in, out);
  EXPECT_TRUE(console.KeyPressed());
  EXPECT_THROW(console.ReadKey(), EndOfInput);
  EXPECT_THROW(console.ReadKey(), EndOfInput);
  EXPECT_THROW(console.ReadLine(), EndOfInput);
}

// The pair CR LF is echoed as a single "\n", and the following ReadKey gives 'n', so the LF is not
// left behind as an extra Return.
TEST(PlainConsoleKeys, ReadLineEchoesThroughTheReturn) {
  std::istringstream in("yes\r\nnext\n");
  std::ostringstream out;
  PlainConsole console(in, out);
  EXPECT_EQ(console.ReadLine(), "yes");
  EXPECT_EQ(out.str(), "yes\n");
  EXPECT_EQ(console.ReadKey(), 'n');
}

// Of 200 typed characters the result keeps the first 80, while the echo holds all 200 and the line
// end.
TEST(PlainConsoleKeys, ReadLineKeepsEightyCharactersAndEchoesAll) {
  const std::string typed(200, 'k');
  std::istringstream in(typed + "\n");
  std::ostringstream out;
  PlainConsole console(in, out);
  EXPECT_EQ(console.ReadLine(), std::string(80, 'k'));
  EXPECT_EQ(out.str(), typed + "\n");
}

TEST(PlainConsoleKeys, ReadLineOnATerminalThatEchoesWritesNothing) {
  std::istringstream in("yes\n");
  std::ostringstream out;
  PlainConsole console(in, out, true);
  EXPECT_TRUE(console.InputEchoes());
  EXPECT_EQ(console.ReadLine(), "yes");
  EXPECT_EQ(out.str(), "");
}

// The unfinished "ab" has been echoed by the time the input ends, but it is not returned as a
// line.
TEST(PlainConsoleKeys, ReadLineAtEndOfInputInMidLine) {
  std::istringstream in("ab");
  std::ostringstream out;
  PlainConsole console(in, out);
  EXPECT_THROW(console.ReadLine(), EndOfInput);
  EXPECT_EQ(out.str(), "ab");
}

std::string OutputOf(const std::string& bytes) {
  std::istringstream in;
  std::ostringstream out;
  {
    PlainConsole console(in, out);
    for (char c : bytes) console.WriteChar(static_cast<std::uint8_t>(c));
  }
  return out.str();
}

TEST(PlainConsoleOutput, Encoding) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string output;
  };
  const Case cases[] = {
      {"CR LF is a line end", "one\r\ntwo\r\n", "one\ntwo\n"},
      {"CR alone is not written", "a\rb", "ab"},
      {"backspace as it is", "ab\b \b", "ab\b \b"},
      // No raw control byte reaches the terminal: each shows its code
      // page 437 picture (tab a ring, bell a bullet, escape an arrow).
      {"control characters as their pictures", "\t\x07\x1b[2J\x01\x7f",
       "\xe2\x97\x8b\xe2\x80\xa2\xe2\x86\x90[2J\xe2\x98\xba\xe2\x8c\x82"},
      {"NUL a blank", std::string("a\0b", 3), "a b"},
      {"light shade", "\xb0", "\xe2\x96\x91"},
      {"box corner and line", "\xda\xc4", "\xe2\x94\x8c\xe2\x94\x80"},
      {"e acute", "\x82", "\xc3\xa9"},
      {"no-break space", "\xff", "\xc2\xa0"},
      {"no wrapping", std::string(100, 'x'), std::string(100, 'x')},
  };
  for (const auto& c : cases) EXPECT_EQ(OutputOf(c.bytes), c.output) << c.what;
}

// A text is looked at eight bytes at a time: a byte that is not printable
// ASCII is found wherever it stands, at the start, inside, at the end of
// such a group or in the last few bytes, and the bytes next to the limits
// of printable (blank, tilde) pass as they are.
TEST(PlainConsoleOutput, EveryByteOfATextWhereverItStands) {
  struct Case {
    const char* what;
    char byte;
    std::string output;
    bool lineEnd;  // the byte takes the column back to 1
  };
  const Case cases[] = {
      {"a smiling face", '\x01', "\xe2\x98\xba", false},
      {"the last control byte, a down triangle", '\x1f', "\xe2\x96\xbc", false},
      {"a blank", ' ', " ", false},
      {"a tilde", '~', "~", false},
      {"a house", '\x7f', "\xe2\x8c\x82", false},
      {"C cedilla", '\x80', "\xc3\x87", false},
      {"a no-break space", '\xff', "\xc2\xa0", false},
      {"CR, not written", '\r', "", true},
      {"LF", '\n', "\n", true},
  };
  constexpr int kLength = 20;
  for (const Case& c : cases) {
    for (int at = 0; at < kLength; ++at) {
      const int after = kLength - 1 - at;
      const std::string text = std::string(static_cast<std::size_t>(at), 'a') + c.byte +
                               std::string(static_cast<std::size_t>(after), 'z');
      std::istringstream in;
      std::ostringstream out;
      int column = 0;
      {
        PlainConsole console(in, out);
        console.WriteText(text);
        column = console.WhereX();
      }
      EXPECT_EQ(out.str(), std::string(static_cast<std::size_t>(at), 'a') + c.output +
                               std::string(static_cast<std::size_t>(after), 'z'))
          << c.what << " at " << at;
      EXPECT_EQ(column, c.lineEnd ? after + 1 : kLength + 1) << c.what << " at " << at;
    }
  }
}

TEST(PlainConsoleOutput, ALineAndItsEndAsOneText) {
  std::istringstream in;
  std::ostringstream out;
  int column = 0;
  {
    PlainConsole console(in, out);
    console.WriteText("a line of some length\r\n");
    console.WriteText("\r\n");
    console.WriteText("more");
    column = console.WhereX();
  }
  EXPECT_EQ(out.str(), "a line of some length\n\nmore");
  EXPECT_EQ(column, 5);
}

// The round trip proves that no two bytes share a character: the way back could return only one of
// them, and the other would fail.
TEST(Cp437, EveryUpperByteHasItsOwnCharacter) {
  for (int b = 128; b < 256; ++b) {
    char32_t c = Cp437ToUnicode(static_cast<std::uint8_t>(b));
    EXPECT_GE(c, 128u) << b;
    EXPECT_EQ(UnicodeToCp437(c), std::optional<std::uint8_t>(static_cast<std::uint8_t>(b))) << b;
  }
  EXPECT_EQ(UnicodeToCp437(U'\u20AC'), std::nullopt);
}

}  // namespace
}  // namespace plyx

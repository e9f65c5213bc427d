/*
 * Checks how the characters that follow an escape character are turned into the keys the game
 * reads. They go one at a time into Add, which returns true while the sequence goes on and false
 * at the character that ends it; Keys then gives the result. Keys may also be asked for a sequence
 * that was cut off: with nothing after the escape character it is the Esc key, otherwise the piece
 * is dropped. Sequences for no key of the game give an empty string, so none of their characters
 * pass for typing.
 */
#include "platform/escape_sequence.h"

#include <gtest/gtest.h>

namespace plyx {
namespace {

// An extended key is two bytes, a zero and the scan code: Extended(72) is 0, 72. The list in
// braces keeps the zero, which would end a string made from a literal.
std::string Extended(int scanCode) { return std::string{'\0', static_cast<char>(scanCode)}; }

struct SequenceCase {
  const char* what;
  std::u32string after;  // what came at once after the escape character
  std::string keys;
  bool complete;  // the last character ended the sequence
};

TEST(EscapeSequence, OneSequenceIsOneKey) {
  const SequenceCase cases[] = {
      {"nothing after it: the Esc key", U"", "\x1b", false},
      // The keypad in application mode: the characters on its keys.
      {"keypad minus", U"Om", "-", true},
      {"keypad plus", U"Ok", "+", true},
      {"keypad times", U"Oj", "*", true},
      {"keypad divide", U"Oo", "/", true},
      {"keypad point", U"On", ".", true},
      {"keypad enter", U"OM", "\r", true},
      {"keypad 0", U"Op", "0", true},
      {"keypad 5", U"Ou", "5", true},
      {"keypad 7", U"Ow", "7", true},
      {"keypad 9", U"Oy", "9", true},
      // The same keys in their other forms.
      {"F1 as ESC O P", U"OP", Extended(59), true},
      {"F4 as ESC O S", U"OS", Extended(62), true},
      {"cursor up as ESC O A", U"OA", Extended(72), true},
      {"cursor left as ESC [ D", U"[D", Extended(75), true},
      {"home as ESC [ H", U"[H", Extended(71), true},
      {"end as ESC [ 4 ~", U"[4~", Extended(79), true},
      {"insert as ESC [ 2 ~", U"[2~", Extended(82), true},
      {"delete as ESC [ 3 ~", U"[3~", Extended(83), true},
      {"page down as ESC [ 6 ~", U"[6~", Extended(81), true},
      {"F5 as ESC [ 15 ~", U"[15~", Extended(63), true},
      {"F6 as ESC [ 17 ~", U"[17~", Extended(64), true},
      {"F10 as ESC [ 21 ~", U"[21~", Extended(68), true},
      {"up with Ctrl", U"[1;5A", Extended(72), true},
      {"delete with Shift", U"[3;2~", Extended(83), true},
      // Sequences that are no key of the game: dropped whole.
      {"F11", U"[23~", "", true},
      {"F12", U"[24~", "", true},
      {"keypad 5 without Num Lock", U"OE", "", true},
      {"shifted F1 as ESC O 2 P", U"O2P", "", true},
      {"a private sequence", U"[?1;2c", "", true},
      {"an unknown final character", U"[5z", "", true},
      {"Alt and a letter", U"x", "", true},
      {"Alt and Esc", U"\x1b", "", false},
      {"Alt and cursor up", U"\x1b[A", "", true},
      {"cut off after its introducer", U"[", "", false},
      {"cut off in its numbers", U"[1;", "", false},
      {"a control character inside", U"[1\x01", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EscapeSequence sequence;
    bool goesOn = true;
    for (std::size_t i = 0; i < c.after.size(); ++i) {
      // Stops the row if the sequence ended too early. For "[1;5A" Add must return true four times
      // and false only at the A.
      ASSERT_TRUE(goesOn) << "ended before character " << i;
      goesOn = sequence.Add(c.after[i]);
    }
    EXPECT_EQ(sequence.Keys(), c.keys);
    // With no characters Add was never called, so there is no result to compare.
    if (!c.after.empty()) {
      EXPECT_EQ(!goesOn, c.complete);
    }
  }
}

TEST(EscapeSequence, AnEndlessRunIsCutAndDropped) {
  EscapeSequence sequence;
  ASSERT_TRUE(sequence.Add('['));
  int added = 1;
  while (sequence.Add('1') && added < 1000) ++added;
  EXPECT_LT(added, 100);
  EXPECT_EQ(sequence.Keys(), "");
}

}  // namespace
}  // namespace plyx

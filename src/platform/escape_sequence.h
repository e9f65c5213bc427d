// The keys behind an escape sequence that the terminal library did not
// know: a terminal sends many keys (the keypad's above all) as the escape
// character followed at once by a few characters. One such sequence is one
// key, or nothing when the key means nothing to the game; it is never
// taken apart into Esc and letters.
#pragma once
#include <cstdint>
#include <string>

namespace plyx {

class EscapeSequence {
 public:
  // Adds the next character that came at once after the escape character
  // (or after the characters added so far); gives true while the sequence
  // can go on, false once it is complete.
  bool Add(char32_t c);

  // The keys the whole sequence stands for, as the console's ReadKey gives
  // them (a character, or 0 and a scan code): the Esc key itself when
  // nothing followed the escape character, nothing for a sequence that is
  // no key of the game's keyboard.
  std::string Keys() const;

 private:
  enum class Kind { Lone, Csi, Ss3, Other };
  Kind kind_ = Kind::Lone;
  // Escape again at once: the Alt or Meta form of what follows, which is
  // no key of the game's.
  bool meta_ = false;
  std::string parameters_;  // between the introducer and the final character
  char32_t final_ = 0;
  bool broken_ = false;  // a character that no sequence holds, or too long
  int length_ = 0;
};

}  // namespace plyx

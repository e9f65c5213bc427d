// Bounded texts: a length byte and a fixed number of characters in the
// game files; a longer text assigned to one keeps its first characters.
// Texts are bytes in code page 437.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ascii_case.h"

namespace plyx {

template <std::size_t N>
class BoundedText {
 public:
  static constexpr std::size_t kCapacity = N;
  BoundedText() = default;
  BoundedText(std::string_view text) { Assign(text); }  // NOLINT: implicit on purpose
  BoundedText& operator=(std::string_view text) {
    Assign(text);
    return *this;
  }
  void Assign(std::string_view text) { text_.assign(text.substr(0, N)); }
  const std::string& str() const { return text_; }
  std::string_view view() const { return text_; }
  operator std::string_view() const { return text_; }  // NOLINT
  std::size_t size() const { return text_.size(); }
  bool empty() const { return text_.empty(); }
  char operator[](std::size_t i) const { return text_[i]; }
  friend bool operator==(const BoundedText& a, const BoundedText& b) { return a.text_ == b.text_; }
  friend bool operator==(const BoundedText& a, std::string_view b) { return a.text_ == b; }

  // Byte layout: length byte, then N character bytes (padding zeroed).
  static constexpr std::size_t kBytes = N + 1;
  void Decode(const std::uint8_t* bytes) {
    std::size_t length = bytes[0];
    if (length > N) length = N;  // a broken length byte never reads past the field
    text_.assign(reinterpret_cast<const char*>(bytes + 1), length);
  }
  void Encode(std::uint8_t* bytes) const {
    bytes[0] = static_cast<std::uint8_t>(text_.size());
    for (std::size_t i = 0; i < N; ++i)
      bytes[1 + i] = i < text_.size() ? static_cast<std::uint8_t>(text_[i]) : 0;
  }

 private:
  std::string text_;
};

using ShortText = BoundedText<22>;
using LineText = BoundedText<80>;
using RoomNameText = BoundedText<30>;

// The character set that makes up a word for FirstWord.
bool IsWordChar(char c);

// ASCII case only (UpperChar, from platform/ascii_case.h): game texts are
// code page 437 bytes.
bool SameIgnoringCase(std::string_view a, std::string_view b);

void TrimUpper(std::string& text);
void LowerCase(std::string& text);
std::string FirstWord(std::string_view text);           // at most 22 characters
std::string RestAfterFirstWord(std::string_view text);  // at most 80 characters
void ReplaceAll(std::string_view find, std::string_view replacement, std::string& line,
                bool lowerReplacement);

// The number that a typed line holds: the first run of decimal digits (at
// most its first 10), 0 when there is none; a minus sign is not read.
// Numbers above 32767 give 32767, so the result stays a 16-bit value.
std::int16_t NumberInText(std::string_view text);
// A word read as a whole number: leading blanks, an optional sign, then
// decimal digits and nothing else; 0 when it is not one. Kept within
// -32768 to 32767.
std::int16_t WholeNumberOf(std::string_view text);

// A word that is a decimal number and nothing else: a sign where `signs`
// allows one, then digits. Long runs of digits stay at kDecimalLimit (or
// its negative) instead of overflowing. nullopt when it is no number.
enum class Signs { None, MinusOnly, PlusOrMinus };
inline constexpr std::int64_t kDecimalLimit = 1'000'000'000'000'000'000;
std::optional<std::int64_t> DecimalValue(std::string_view word, Signs signs = Signs::PlusOrMinus);

// Convenience forms that return the changed copy.
std::string TrimmedUpper(std::string_view text);
std::string Lowered(std::string_view text);

}  // namespace plyx

#include "platform/escape_sequence.h"

#include <array>
#include <charconv>

#include "platform/keys.h"
namespace plyx {
namespace {

// No key sends more; a longer run is noise and is dropped whole.
constexpr int kLongestSequence = 32;

bool IsParameter(char32_t c) { return c >= 0x20 && c <= 0x3F; }
bool IsFinal(char32_t c) { return c >= 0x40 && c <= 0x7E; }

std::string Extended(std::uint8_t scanCode) { return std::string{'\0', static_cast<char>(scanCode)}; }
std::string Character(std::uint8_t c) { return std::string(1, static_cast<char>(c)); }

// The final character of a cursor key, the same in both forms of the
// sequence (ESC [ A and ESC O A).
std::string CursorKey(char32_t final) {
  switch (final) {
    case 'A': return Extended(scan::kUp);
    case 'B': return Extended(scan::kDown);
    case 'C': return Extended(scan::kRight);
    case 'D': return Extended(scan::kLeft);
    case 'H': return Extended(scan::kHome);
    case 'F': return Extended(scan::kEnd);
    default: return {};
  }
}

// The keypad in application mode (ESC O and one character): its keys give
// the characters printed on them, as with Num Lock on; the four keys
// above it that some terminals send this way are F1 to F4.
std::string ApplicationKeypad(char32_t final) {
  if (final >= 'p' && final <= 'y') return std::string(1, static_cast<char>('0' + (final - 'p')));
  switch (final) {
    case 'j': return "*";
    case 'k': return "+";
    case 'l': return ",";
    case 'm': return "-";
    case 'n': return ".";
    case 'o': return "/";
    case 'X': return "=";
    case 'M': return Character(key::kReturn);
    case 'I': return Character(key::kTab);
    case 'P': return Extended(scan::FunctionKey(1));
    case 'Q': return Extended(scan::FunctionKey(2));
    case 'R': return Extended(scan::FunctionKey(3));
    case 'S': return Extended(scan::FunctionKey(4));
    default: return CursorKey(final);
  }
}

// ESC [ number ~: the editing keys and the function keys.
std::string TildeKey(int number) {
  switch (number) {
    case 1: case 7: return Extended(scan::kHome);
    case 2: return Extended(scan::kInsert);
    case 3: return Extended(scan::kDelete);
    case 4: case 8: return Extended(scan::kEnd);
    case 5: return Extended(scan::kPageUp);
    case 6: return Extended(scan::kPageDown);
    default: break;
  }
  // F1..F5 are 11..15, F6..F10 are 17..21.
  if (number >= 11 && number <= 15) return Extended(scan::FunctionKey(number - 10));
  if (number >= 17 && number <= 21) return Extended(scan::FunctionKey(number - 11));
  return {};
}

// The first number of the parameters ("5;2" gives 5), or -1.
int FirstNumber(const std::string& parameters) {
  int number = -1;
  const char* end = parameters.data() + parameters.size();
  auto [ptr, ec] = std::from_chars(parameters.data(), end, number);
  if (ec != std::errc{} || (ptr != end && *ptr != ';')) return -1;
  return number;
}

// Only plain numbers and ';' (a key with Shift, Ctrl or Alt sends its
// modifier as a second number, which the game has no use for).
bool NumbersOnly(const std::string& parameters) {
  for (char c : parameters)
    if ((c < '0' || c > '9') && c != ';') return false;
  return true;
}

}  // namespace

bool EscapeSequence::Add(char32_t c) {
  if (++length_ > kLongestSequence) {
    broken_ = true;
    return false;
  }
  switch (kind_) {
    case Kind::Lone:
      if (c == key::kEscape) {
        meta_ = true;
        return true;
      }
      kind_ = c == '[' ? Kind::Csi : c == 'O' ? Kind::Ss3 : Kind::Other;
      if (kind_ == Kind::Other) final_ = c;
      return kind_ != Kind::Other;
    case Kind::Csi:
    case Kind::Ss3:
      if (IsParameter(c)) {
        parameters_ += static_cast<char>(c);
        return true;
      }
      if (!IsFinal(c)) broken_ = true;
      final_ = c;
      return false;
    case Kind::Other:
      return false;
  }
  return false;
}

std::string EscapeSequence::Keys() const {
  if (kind_ == Kind::Lone) return meta_ ? std::string() : Character(key::kEscape);
  if (meta_ || broken_ || final_ == 0 || kind_ == Kind::Other) return {};
  if (!NumbersOnly(parameters_)) return {};
  if (kind_ == Kind::Ss3) return parameters_.empty() ? ApplicationKeypad(final_) : std::string();
  if (final_ == '~') return TildeKey(FirstNumber(parameters_));
  // ESC [ A, or ESC [ 1 ; 5 A for the key with a modifier.
  if (parameters_.empty() || FirstNumber(parameters_) == 1) return CursorKey(final_);
  return {};
}

}  // namespace plyx

/*
 * Helpers for the byte strings that typed lines and game texts are made of: case changes,
 * trimming, splitting off the first word, replacing, and reading numbers. Each works only on its
 * arguments and keeps no state. The splitting and replacing functions cut their results to the
 * capacities of ShortText and LineText. NumberInText and WholeNumberOf both read their digits
 * through DecimalValue and then narrow the result to 16 bits.
 */
#include "database/text.h"

#include <algorithm>
#include <utility>

namespace plyx {
namespace {

constexpr std::size_t kShortLength = ShortText::kCapacity;  // 22
constexpr std::size_t kLineLength = LineText::kCapacity;    // 80
// ReplaceAll works on a copy that may grow this far before it is cut.
constexpr std::size_t kWorkingLength = 255;

bool IsBlank(char c) { return c == ' '; }

}  // namespace

bool IsWordChar(char c) {
  return c == '-' || c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
         (c >= 'a' && c <= 'z');
}


bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (UpperChar(a[i]) != UpperChar(b[i])) return false;
  return true;
}

void TrimUpper(std::string& text) {
  std::size_t first = 0;
  while (first < text.size() && IsBlank(text[first])) ++first;
  // A text of blanks alone gives an empty one: first has reached the end, and last may not go
  // below it.
  std::size_t last = text.size();
  while (last > first && IsBlank(text[last - 1])) --last;
  text = text.substr(first, last - first);
  for (char& c : text) c = UpperChar(c);
}

void LowerCase(std::string& text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}

// Skips to the first word character and takes the run from there: "  go-north!" gives "go-north",
// and a text without word characters gives an empty string.
std::string FirstWord(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && !IsWordChar(text[start])) ++start;
  std::size_t end = start;
  while (end < text.size() && IsWordChar(text[end])) ++end;
  return std::string(text.substr(start, std::min(end - start, kShortLength)));
}

std::string RestAfterFirstWord(std::string_view text) {
  const std::string word = FirstWord(text);
  if (word.empty()) return " ";
  // The word always occurs: it was taken from the text.
  const std::size_t at = text.find(word);
  // "take the lamp" gives " the lamp ": the added blank leaves the last word between blanks too,
  // unless the cut to 80 removes it. Of a word longer than 22 characters, the tail stays in the
  // rest.
  std::string rest(text.substr(at + word.size()));
  rest += ' ';
  if (rest.size() > kLineLength) rest.resize(kLineLength);
  return rest;
}

void ReplaceAll(std::string_view find, std::string_view replacement, std::string& line,
                bool lowerReplacement) {
  std::string with(replacement);
  if (lowerReplacement) LowerCase(with);
  // An empty find text occurs everywhere; replacing it would never end,
  // so it has nothing to replace.
  if (!find.empty()) {
    // The line is not written until the loop is over, so find may be a view into it.
    std::string copy = line.substr(0, kWorkingLength);
    // A replacement that holds its own find text (a player's word can
    // reach here) would be found again for ever: past the most
    // replacements a 255-character copy can take, stop.
    std::size_t replacements = 0;
    // Each search starts again at the front, so a match formed by joining the pieces is replaced
    // too: removing "ab" from "aabb" leaves "ab", then nothing.
    for (std::size_t at = copy.find(find);
         at != std::string::npos && replacements <= kWorkingLength; at = copy.find(find)) {
      ++replacements;
      copy.replace(at, find.size(), with);
      if (copy.size() > kWorkingLength) copy.resize(kWorkingLength);
    }
    line = std::move(copy);
  }
  // Applies even when nothing was replaced or find is empty.
  if (line.size() > kLineLength) line.resize(kLineLength);
}

std::string TrimmedUpper(std::string_view text) {
  std::string copy(text);
  TrimUpper(copy);
  return copy;
}

std::string Lowered(std::string_view text) {
  std::string copy(text);
  LowerCase(copy);
  return copy;
}

std::optional<std::int64_t> DecimalValue(std::string_view word, Signs signs) {
  bool negative = false;
  if (!word.empty() && signs != Signs::None &&
      (word.front() == '-' || (word.front() == '+' && signs == Signs::PlusOrMinus))) {
    negative = word.front() == '-';
    word.remove_prefix(1);
  }
  // Catches a lone sign as well as an empty word.
  if (word.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (char c : word) {
    if (c < '0' || c > '9') return std::nullopt;
    // The limit is tested before multiplying, so the product is at most 10^18 + 9, which fits in
    // 64 bits. Later characters are still checked, so a long number ending in a letter is no
    // number.
    value = value > kDecimalLimit / 10 ? kDecimalLimit : std::min(value * 10 + (c - '0'), kDecimalLimit);
  }
  return negative ? -value : value;
}

std::int16_t NumberInText(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && (text[at] < '0' || text[at] > '9')) ++at;
  std::size_t end = at;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  constexpr std::size_t kMaxDigits = 10;
  // "room 12b7" gives 12. Without digits the piece is empty, DecimalValue gives nullopt and the
  // result is 0.
  std::optional<std::int64_t> value = DecimalValue(text.substr(at, std::min(end - at, kMaxDigits)), Signs::None);
  return static_cast<std::int16_t>(value ? std::min<std::int64_t>(*value, INT16_MAX) : 0);
}

std::int16_t WholeNumberOf(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  // Only leading blanks are skipped: " -40000" gives -32768, but "12 " gives 0 because its last
  // blank is no digit.
  std::optional<std::int64_t> value = DecimalValue(text.substr(at));
  return static_cast<std::int16_t>(value ? std::clamp<std::int64_t>(*value, INT16_MIN, INT16_MAX) : 0);
}

}  // namespace plyx

#include "descriptions/markers.h"

#include <array>
#include <charconv>
#include <string_view>

#include "database/queries.h"
#include "database/text.h"
#include "database/world.h"
#include "parser/find_object.h"
#include "parser/sentence.h"

namespace plyx {
namespace {

constexpr std::size_t kLineLength = LineText::kCapacity;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Replaces every "<prefix><one or two digits>#" whose number names a table
// entry by the entry's value. Scanning goes on after each marker, so a
// marker that does not follow the form is passed over and never loops.
template <typename Table>
void FillNumbered(std::string& line, std::string_view prefix, const Table& table) {
  std::size_t at = line.find(prefix);
  while (at != std::string::npos) {
    const std::size_t digits = at + prefix.size();
    std::size_t end = digits;
    while (end < line.size() && end - digits < 2 && IsDigit(line[end])) ++end;
    const std::size_t count = end - digits;
    if (count >= 1 && end < line.size() && line[end] == '#') {
      int n = 0;
      for (std::size_t k = digits; k < end; ++k) n = n * 10 + (line[k] - '0');
      if (n < static_cast<int>(table.size())) {
        std::array<char, 8> digitsOf{};
        const auto written = std::to_chars(digitsOf.data(), digitsOf.data() + digitsOf.size(),
                                           table[static_cast<std::size_t>(n)]);
        const std::string_view value(digitsOf.data(),
                                     static_cast<std::size_t>(written.ptr - digitsOf.data()));
        line.replace(at, end + 1 - at, value);
        at = line.find(prefix, at + value.size());
        continue;
      }
    }
    at = line.find(prefix, at + prefix.size());
  }
}

// Replaces every occurrence of `marker`, left to right; the inserted text
// is not searched again. The line is cut back to its 80 characters after
// each marker word, so a marker pushed past the end is not filled in.
// The value is worked out only for a line that holds the marker.
template <typename Value>
void FillWord(std::string& line, std::string_view marker, const Value& valueOf) {
  std::size_t at = line.find(marker);
  if (at != std::string::npos) {
    const std::string value = valueOf();
    for (; at != std::string::npos; at = line.find(marker, at + value.size()))
      line.replace(at, marker.size(), value);
  }
  if (line.size() > kLineLength) line.resize(kLineLength);
}

}  // namespace

void FillMarkers(std::string& line) {
  const WorldState& state = State();
  FillNumbered(line, "#VAR", state.Variables);
  FillNumbered(line, "#CTR", state.Counters);
  if (line.find('$') != std::string::npos) {
    const SentenceState& sentence = Sentence();
    // Looked up for every line with a '$', as finding a thing resets the
    // sentence's marks of an ambiguous word.
    const int16 thing = FindObject(sentence.ParsedNoun.view());
    FillWord(line, "$ADJECTIVE$", [thing] { return Lowered(AdjectiveOf(thing)); });
    FillWord(line, "$PREPOSITION$", [&] { return Lowered(sentence.ParsedPreposition.view()); });
    FillWord(line, "$NOUN$", [&] { return Lowered(sentence.ParsedNoun.view()); });
    FillWord(line, "$VERB$", [&] { return Lowered(sentence.TypedVerb.view()); });
    FillWord(line, "$OBJECT$", [&] { return Lowered(sentence.ParsedObject.view()); });
    FillWord(line, "$NAME$", [&] { return std::string(sentence.AddresseeName.view()); });
  }
  if (line.size() > kLineLength) line.resize(kLineLength);
}

}  // namespace plyx

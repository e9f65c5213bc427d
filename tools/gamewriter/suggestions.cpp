/*
 * Finds the token names closest to an unknown word and phrases them as a hint. NearestTokenNames
 * scores every token with Slips, drops those too far off and keeps the best three, and DidYouMean
 * turns such a list into text to append to a message.
 */
#include "suggestions.h"

#include <algorithm>
#include <cctype>

#include "engine/token_table.h"

namespace plyx::gamewriter {
namespace {

// The cast matters because tolower is undefined for a negative char.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Slips between two words: letters typed wrong, left out, added, or two
// neighbours swapped (each one slip).
std::size_t Slips(std::string_view a, std::string_view b) {
  // d[i][j] is the fewest slips between the first i letters of a and the first j of b, so each
  // cell needs only cells filled before it.
  const std::size_t n = a.size(), m = b.size();
  std::vector<std::vector<std::size_t>> d(n + 1, std::vector<std::size_t>(m + 1));
  for (std::size_t i = 0; i <= n; ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= m; ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= n; ++i)
    for (std::size_t j = 1; j <= m; ++j) {
      const bool same = Lower(a[i - 1]) == Lower(b[j - 1]);
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (same ? 0 : 1)});
      // A swap costs one slip, where two replaced letters would cost two: "FLGA" is 1 away from
      // "FLAG".
      if (i > 1 && j > 1 && Lower(a[i - 1]) == Lower(b[j - 2]) && Lower(a[i - 2]) == Lower(b[j - 1]))
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  return d[n][m];
}

}  // namespace

std::vector<std::string> NearestTokenNames(std::string_view word) {
  // A slip for every four letters, at least two.
  const std::size_t most = std::max<std::size_t>(2, word.size() / 4);
  std::vector<std::pair<std::size_t, std::string>> near;
  for (int n = 0; n <= kLastToken; ++n) {
    const TokenInfo* token = TokenByNumber(n);
    if (!token) continue;
    // A name begun is as near as a name mistyped once.
    const bool begun = word.size() >= 3 && token->Name.size() > word.size() &&
                       Slips(word, token->Name.substr(0, word.size())) == 0;
    // Without this rule "Set" would be 4 slips from "SetFlag", beyond its limit of 2.
    const std::size_t slips = begun ? 1 : Slips(word, token->Name);
    if (slips <= most) near.push_back({slips, std::string(token->Name)});
  }
  // The stable sort leaves equally near names in token order.
  std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> names;
  for (std::size_t i = 0; i < near.size() && i < 3; ++i) names.push_back(near[i].second);
  return names;
}

std::string DidYouMean(const std::vector<std::string>& names) {
  if (names.empty()) return {};
  std::string text = " (did you mean ";
  // Two names give "A or B", three give "A, B or C".
  for (std::size_t i = 0; i < names.size(); ++i)
    text += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
  return text + "?)";
}

}  // namespace plyx::gamewriter

// "Did you mean": the known names nearest to a name the writer does not know.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace plyx::gamewriter {

// The token names nearest to `word` (letter case not counted): those a
// few typing slips away or begun by it, nearest first, at most three.
std::vector<std::string> NearestTokenNames(std::string_view word);

// " (did you mean A, B or C?)", or "" when nothing is near.
std::string DidYouMean(const std::vector<std::string>& names);

}  // namespace plyx::gamewriter

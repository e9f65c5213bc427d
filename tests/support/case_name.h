// Names for the rows of a table of cases: gtest and CTest need names of
// letters, digits and underscores, the same in every build.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace plyx::test_support {

// The row number, then the letters and digits of `text` (at most 40).
inline std::string RowName(std::size_t index, std::string_view text) {
  std::string name = "Row" + std::to_string(index);
  std::size_t kept = 0;
  bool gap = true;
  for (char c : text) {
    if (kept >= 40) break;
    bool alnum = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!alnum) {
      gap = true;
      continue;
    }
    if (gap) name += '_';
    gap = false;
    name += c;
    ++kept;
  }
  return name;
}

}  // namespace plyx::test_support

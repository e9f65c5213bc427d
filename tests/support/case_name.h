// Names for the rows of a table of cases: gtest and CTest need names of
// letters, digits and underscores, the same in every build.
#pragma once
#include <cstddef>
#include <ostream>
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

// What a row is, for gtest's printer of a parameter (and so for the CTest
// name after "GetParam() ="): printable ASCII as it is, any other byte as
// \xNN, at most 60 characters. Without a printer gtest shows the row's raw
// bytes, addresses included, which differ from build to build.
inline std::string RowText(std::string_view text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : text) {
    if (out.size() >= 60) {
      out += "...";
      break;
    }
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte >= 32 && byte < 127) {
      out += c;
    } else {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
  return out;
}

}  // namespace plyx::test_support

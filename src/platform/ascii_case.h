// Letter case, ASCII only: game texts are code page 437 bytes and DOS
// file names compare without regard to case, so only a..z and A..Z change.
#pragma once
#include <string>
#include <string_view>

namespace plyx {

inline char UpperChar(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

inline std::string Uppered(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = UpperChar(c);
  return out;
}

}  // namespace plyx

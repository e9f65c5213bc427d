/*
 * Turns a typed answer into a file's base name and checks or cleans name text; no function calls
 * another, so callers combine the checks.
 */
#include "saves/file_name.h"

namespace plyx {

std::string SavedFileBase(std::string_view answer) {
  const std::size_t first = answer.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  answer = answer.substr(first, answer.find_last_not_of(' ') + 1 - first);
  // " my.game " gives "my"; ".sav" gives an empty base.
  std::string_view base = answer.substr(0, answer.find('.'));
  return std::string(base.substr(0, 8));
}

bool NameLeavesDirectory(std::string_view answer) {
  // Needs the whole answer: for "a.b/c" the base "a" has already lost the slash.
  return answer.find_first_of("/\\:") != std::string_view::npos;
}

bool IsDosName(std::string_view base) {
  constexpr std::string_view kSigns = "!#$%&'()-@^_{}~";
  for (const char c : base) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !digit && kSigns.find(c) == std::string_view::npos) return false;
  }
  return true;
}

std::string Printable(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    // Without the cast, bytes above 127 would be negative where char is signed and become "?".
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) c = '?';
  }
  return out;
}

}  // namespace plyx

/*
 * Cuts, checks and cleans names as plain text, without touching the disk.
 */
#include "saves/file_name.h"

namespace plyx {

std::string SavedFileBase(std::string_view answer) {
  std::string_view base = answer.substr(0, answer.find('.'));
  return std::string(base.substr(0, 8));
}

bool NameLeavesDirectory(std::string_view answer) {
  return answer.find_first_of("/\\:") != std::string_view::npos;
}

std::string Printable(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    // Without the cast, a signed char holding a byte from 128 up would be negative and turn into
    // "?".
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) c = '?';
  }
  return out;
}

}  // namespace plyx

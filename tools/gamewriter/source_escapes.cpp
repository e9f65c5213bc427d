// The escapes of the game source (see source_escapes.h and FORMAT.md).
#include "source_escapes.h"

namespace plyx::gamewriter {
namespace {

// The unsigned type makes bytes from 0x80 up compare as 128 to 255, above '~'. DEL (0x7F) is not
// plain either.
bool Plain(unsigned char c) { return c >= ' ' && c <= '~'; }

// `next` is the byte that follows: NUL before a digit is written \x00,
// which no reader can take for an octal escape.
void AppendEscape(unsigned char c, char next, std::string& out) {
  static const char kHex[] = "0123456789ABCDEF";
  switch (c) {
    case '\\': out += "\\\\"; return;
    case '"': out += "\\\""; return;
    case '\t': out += "\\t"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\0':
      if (next < '0' || next > '9') {
        out += "\\0";
        return;
      }
      [[fallthrough]];
    default:
      out += "\\x";
      // High half first: 0x1B becomes \x1B.
      out += kHex[c >> 4];
      out += kHex[c & 15];
  }
}

// The value of a hexadecimal digit in either case, or -1, which UnescapedBytes also uses for a
// digit beyond the end.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Each escape is chosen with a look at the next byte. The last byte gets NUL as its neighbour,
// which is no digit, so a final NUL comes out as the short \0. UnescapedBytes turns the result
// back into the same bytes.
std::string EscapedBytes(std::string_view bytes) {
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (Plain(c) && c != '"' && c != '\\') out += bytes[i];
    else AppendEscape(c, i + 1 < bytes.size() ? bytes[i + 1] : '\0', out);
  }
  return out;
}

// Not reversible, as backslashes stay single: a tab and the two characters \t look alike in the
// result.
std::string Shown(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (Plain(c)) out += text[i];
    else AppendEscape(c, i + 1 < text.size() ? text[i + 1] : '\0', out);
  }
  return out;
}

// On failure `out` keeps the bytes decoded so far, so callers should use it only after true.
bool UnescapedBytes(std::string_view escaped, std::string& out, std::string& error) {
  out.clear();
  for (std::size_t i = 0; i < escaped.size(); ++i) {
    if (escaped[i] != '\\') {
      out += escaped[i];
      continue;
    }
    if (++i == escaped.size()) {
      error = "a quoted value ends in a lone \\ (write \\\\ for a backslash)";
      return false;
    }
    switch (escaped[i]) {
      case '\\': out += '\\'; break;
      case '"': out += '"'; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      // Takes no further digits: \07 is a NUL followed by the character 7.
      case '0': out += '\0'; break;
      case 'x': {
        // Both digits are checked against the end before they are read. \x41 gives 4 * 16 + 1 =
        // 65, and the loop's own step then moves past the second digit.
        int high = i + 1 < escaped.size() ? HexDigit(escaped[i + 1]) : -1;
        int low = i + 2 < escaped.size() ? HexDigit(escaped[i + 2]) : -1;
        if (high < 0 || low < 0) {
          error = "\\x is followed by two hexadecimal digits";
          return false;
        }
        out += static_cast<char>(high * 16 + low);
        i += 2;
        break;
      }
      default:
        // The byte after the backslash can be a control character, so it goes into the message
        // through Shown.
        error = "\\" + Shown(escaped.substr(i, 1)) + " is no escape (\\\\ \\\" \\t \\n \\r \\0 \\xHH are)";
        return false;
    }
  }
  return true;
}

}  // namespace plyx::gamewriter

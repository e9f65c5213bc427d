/*
 * Stateless conversions between the page's numbers and the program's bytes: a key becomes a string
 * of up to two bytes, a screen cell one 32-bit value.
 */
#include "platform/web/web_page.h"

#include "platform/cp437.h"
#include "platform/keys.h"

namespace plyx::web {

std::string GameKeysOf(int pageKey) {
  // kExtendedKey + 72 gives the bytes 0 and 72.
  if (pageKey >= kExtendedKey && pageKey - kExtendedKey < 256)
    return std::string{'\0', static_cast<char>(pageKey - kExtendedKey)};
  if (pageKey == 0) return std::string{'\0', static_cast<char>(scan::kCtrlAt)};  // Ctrl-@, as the keyboard reports it
  if (pageKey > 0 && pageKey < 128) return std::string(1, static_cast<char>(pageKey));
  if (pageKey < 0 || pageKey >= kExtendedKey) return {};
  if (auto byte = UnicodeToCp437(static_cast<char32_t>(pageKey))) return std::string(1, static_cast<char>(*byte));
  return {};
}

// An 'A' in foreground 7 on background 1 packs to 0x170041.
Cell PackCell(const ScreenCell& cell) {
  return static_cast<Cell>(Cp437Glyph(cell.character)) | static_cast<Cell>(cell.foreground & 15) << 16 |
         static_cast<Cell>(cell.background & 7) << 20;
}

}  // namespace plyx::web

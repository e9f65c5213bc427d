// The forms in which the web page and the program hand each other keys
// and cells. Plain data and functions without the page itself, so that the
// native tests cover them as well as the WebAssembly build.
#pragma once
#include <cstdint>
#include <string>

#include "platform/screen_cells.h"

namespace plyx::web {

constexpr int kColumns = ScreenCells::kColumns;
constexpr int kRows = ScreenCells::kRows;

// A key from the page is a Unicode character, or kExtendedKey plus the
// scan code of a function or cursor key (web/keys.js makes them); kNoMoreKeys
// when the page has closed the game and no key can ever come.
constexpr int kExtendedKey = 0x110000;
constexpr int kNoMoreKeys = -1;

// One cell of the grid: the character shown (a Unicode character of the
// basic plane) in the low 16 bits, the foreground in bits 16..19, the
// background in bits 20..22.
using Cell = std::uint32_t;

// A key of the page as the program's keyboard gives it: a byte, or 0 and
// the scan code; nothing for a character without a code page 437 byte.
std::string GameKeysOf(int pageKey);

// A screen cell as the page draws it: the picture of its byte (control
// bytes included) and its colours.
Cell PackCell(const ScreenCell& cell);

}  // namespace plyx::web

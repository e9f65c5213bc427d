/*
 * Turns one input of the terminal library into the bytes the game reads: one byte for a character,
 * a zero byte and a scan code for a key such as an arrow, an empty string for no key. GameKeysOf
 * sends function-key codes through NamedKey and fits the rest to code page 437.
 * LeaveKeypadSequencesToUs works on the library's key table instead, so the library must be
 * running before it is called.
 */
#include "platform/terminal/terminal_keys.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>

#include <cstring>

#include "platform/cp437.h"
#include "platform/keys.h"

namespace plyx {
namespace {

// Built from a list of two bytes, because a C string would end at the leading zero.
std::string Extended(std::uint8_t scanCode) { return std::string{'\0', static_cast<char>(scanCode)}; }
std::string Character(std::uint8_t c) { return std::string(1, static_cast<char>(c)); }

std::string NamedKey(wint_t key) {
  // KEY_F(3) lies 2 past KEY_F(1), so it asks for function key 3; F11 and above reach the default
  // and give nothing.
  if (key >= static_cast<wint_t>(KEY_F(1)) && key <= static_cast<wint_t>(KEY_F(10)))
    return Extended(scan::FunctionKey(static_cast<int>(key - KEY_F(1)) + 1));
  switch (key) {
    case KEY_HOME: case KEY_A1: return Extended(scan::kHome);
    case KEY_UP: return Extended(scan::kUp);
    case KEY_PPAGE: case KEY_A3: return Extended(scan::kPageUp);
    case KEY_LEFT: return Extended(scan::kLeft);
    case KEY_RIGHT: return Extended(scan::kRight);
    case KEY_END: case KEY_C1: return Extended(scan::kEnd);
    case KEY_DOWN: return Extended(scan::kDown);
    case KEY_NPAGE: case KEY_C3: return Extended(scan::kPageDown);
    case KEY_IC: return Extended(scan::kInsert);
    case KEY_DC: return Extended(scan::kDelete);
    case KEY_BACKSPACE: return Character(key::kBackspace);
    case KEY_ENTER: return Character(key::kReturn);
    default: return {};
  }
}

bool HasCapability(const char* text) { return text != nullptr && text != reinterpret_cast<char*>(-1); }

}  // namespace

std::string GameKeysOf(int kind, wint_t key) {
  if (kind == KEY_CODE_YES) return NamedKey(key);
  // Tested before the plain characters below 128, or a lone zero byte would go out without its
  // scan code.
  if (key == 0) return Extended(scan::kCtrlAt);
  if (key == key::kLineFeed || key == key::kReturn) return Character(key::kReturn);
  if (key == key::kRubout) return Character(key::kBackspace);
  if (key < 128) return Character(static_cast<std::uint8_t>(key));
  if (auto byte = UnicodeToCp437(static_cast<char32_t>(key))) return Character(*byte);
  return {};
}

void LeaveKeypadSequencesToUs() {
  static const char* const kNames[] = {"ka1",   "ka3",   "kb2",   "kc1",   "kc3",   "kpADD",
                                       "kpSUB", "kpMUL", "kpDIV", "kpDOT", "kpCMA", "kpZRO"};
  for (const char* name : kNames) {
    const char* text = tigetstr(const_cast<char*>(name));
    if (!HasCapability(text) || std::strncmp(text, "\033O", 2) != 0) continue;
    // Only a positive result is a key code that can be switched off; 0 means the sequence is not
    // bound.
    int code = key_defined(text);
    if (code > 0) keyok(code, FALSE);
  }
}

}  // namespace plyx

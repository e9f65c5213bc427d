// The keys of the game's keyboard, each named once: the control characters
// that keys type, and the scan codes of the extended keys (a console's
// ReadKey gives 0 and then the code; the keyboard stream gives the escape
// character and then the code). Every console, the line editor, the key
// help, the web page's keys (web/keys.js, checked against this table by a
// test) and the transcripts' key notation use these names.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace plyx {

// Characters that keys type.
namespace key {
inline constexpr std::uint8_t kCtrlC = 3;
inline constexpr std::uint8_t kBackspace = 8;
inline constexpr std::uint8_t kTab = 9;
inline constexpr std::uint8_t kLineFeed = 10;
inline constexpr std::uint8_t kReturn = 13;
inline constexpr std::uint8_t kCtrlZ = 26;
inline constexpr std::uint8_t kEscape = 27;
// What the Backspace key of most terminals sends.
inline constexpr std::uint8_t kRubout = 127;
// Ctrl and a letter types the letter's place in the alphabet (Ctrl-A 1).
constexpr std::uint8_t Ctrl(char letter) { return static_cast<std::uint8_t>(letter - 'A' + 1); }
}  // namespace key

// Scan codes of the extended keys.
namespace scan {
// Ctrl-@ (a NUL byte): the keyboard reports it as an extended key.
inline constexpr std::uint8_t kCtrlAt = 3;
inline constexpr std::uint8_t kF1 = 59;
inline constexpr std::uint8_t kF10 = 68;
inline constexpr std::uint8_t kHome = 71;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kPageUp = 73;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kRight = 77;
inline constexpr std::uint8_t kEnd = 79;
inline constexpr std::uint8_t kDown = 80;
inline constexpr std::uint8_t kPageDown = 81;
inline constexpr std::uint8_t kInsert = 82;
inline constexpr std::uint8_t kDelete = 83;
// F1 to F10 have codes that follow one another; `n` is 1..10.
constexpr std::uint8_t FunctionKey(int n) { return static_cast<std::uint8_t>(kF1 + n - 1); }
}  // namespace scan

// Every extended key that a console gives, with its names.
struct ExtendedKey {
  std::uint8_t scanCode;
  std::string_view name;      // in the transcripts' notation: {PGUP}
  std::string_view pageName;  // the browser's name of the key (KeyboardEvent.key)
};

inline constexpr std::array<ExtendedKey, 20> kExtendedKeys = {{
    {scan::FunctionKey(1), "F1", "F1"},   {scan::FunctionKey(2), "F2", "F2"},
    {scan::FunctionKey(3), "F3", "F3"},   {scan::FunctionKey(4), "F4", "F4"},
    {scan::FunctionKey(5), "F5", "F5"},   {scan::FunctionKey(6), "F6", "F6"},
    {scan::FunctionKey(7), "F7", "F7"},   {scan::FunctionKey(8), "F8", "F8"},
    {scan::FunctionKey(9), "F9", "F9"},   {scan::FunctionKey(10), "F10", "F10"},
    {scan::kHome, "HOME", "Home"},        {scan::kUp, "UP", "ArrowUp"},
    {scan::kPageUp, "PGUP", "PageUp"},    {scan::kLeft, "LEFT", "ArrowLeft"},
    {scan::kRight, "RIGHT", "ArrowRight"}, {scan::kEnd, "END", "End"},
    {scan::kDown, "DOWN", "ArrowDown"},   {scan::kPageDown, "PGDN", "PageDown"},
    {scan::kInsert, "INS", "Insert"},     {scan::kDelete, "DEL", "Delete"},
}};

}  // namespace plyx

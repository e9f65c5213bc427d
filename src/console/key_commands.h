// The keys that type a whole command at the prompt, each once: its label
// on the key-help screen and the command it types. The line editor and the
// key help both read this table.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/keys.h"

namespace plyx {

struct KeyCommand {
  // An extended key's scan code, or 0 for a character key.
  std::uint8_t scanCode = 0;
  // A character key's character (the keypad's - and +), or 0.
  char character = 0;
  std::string_view label;
  // A command that ends with a blank waits for its noun.
  std::string_view command;
};

inline constexpr std::array<KeyCommand, 22> kKeyCommands = {{
    {.scanCode = scan::FunctionKey(1), .label = "F1", .command = "GET "},
    {.scanCode = scan::FunctionKey(2), .label = "F2", .command = "DROP "},
    {.scanCode = scan::FunctionKey(3), .label = "F3", .command = "EXAMINE "},
    {.scanCode = scan::FunctionKey(4), .label = "F4", .command = "READ "},
    {.scanCode = scan::FunctionKey(5), .label = "F5", .command = "OPEN "},
    {.scanCode = scan::FunctionKey(6), .label = "F6", .command = "CLOSE "},
    {.scanCode = scan::FunctionKey(7), .label = "F7", .command = "INVENTORY"},
    {.scanCode = scan::FunctionKey(8), .label = "F8", .command = "LOOK"},
    {.scanCode = scan::FunctionKey(9), .label = "F9", .command = "SCORE"},
    {.scanCode = scan::FunctionKey(10), .label = "F10", .command = "HELP"},
    {.scanCode = scan::kHome, .label = "Home", .command = "NORTHWEST"},
    {.scanCode = scan::kUp, .label = "^", .command = "NORTH"},
    {.scanCode = scan::kPageUp, .label = "Pg Up", .command = "NORTHEAST"},
    {.scanCode = scan::kLeft, .label = "<--", .command = "WEST"},
    {.scanCode = scan::kRight, .label = "-->", .command = "EAST"},
    {.scanCode = scan::kEnd, .label = "End", .command = "SOUTHWEST"},
    {.scanCode = scan::kDown, .label = "v", .command = "SOUTH"},
    {.scanCode = scan::kPageDown, .label = "Pg Dn", .command = "SOUTHEAST"},
    {.scanCode = scan::kInsert, .label = "Ins", .command = "ENTER"},
    {.scanCode = scan::kDelete, .label = "Del", .command = "EXIT"},
    {.character = '-', .label = "-", .command = "UP"},
    {.character = '+', .label = "+", .command = "DOWN"},
}};

// The row of an extended key, or of a character key; nullptr for a key
// that types no command.
constexpr const KeyCommand* KeyCommandOfScanCode(std::uint8_t scanCode) {
  for (const KeyCommand& entry : kKeyCommands)
    if (entry.scanCode != 0 && entry.scanCode == scanCode) return &entry;
  return nullptr;
}
constexpr const KeyCommand* KeyCommandOfCharacter(char character) {
  for (const KeyCommand& entry : kKeyCommands)
    if (entry.character != 0 && entry.character == character) return &entry;
  return nullptr;
}

}  // namespace plyx

// First version of the line editor: typed keys, Backspace, Return, the
// function and cursor keys at the command prompt, "-" and "+". The key
// help for "?" comes with the full editor.
#include "console/line_editor.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "console/game_output.h"
#include "console/screen.h"
#include "platform/console.h"

namespace plyx {

bool FunctionKeysOn = false;
bool EchoUpperCase = true;

namespace {

constexpr char kBackspace = 8;
constexpr char kReturn = 13;
constexpr char kEscape = 27;
constexpr std::size_t kLineLimit = 80;

struct KeyCommand {
  std::uint8_t scanCode;
  std::string_view command;
};

constexpr KeyCommand kKeyTable[] = {
    {59, "GET "},      {60, "DROP "},     {61, "EXAMINE "},  {62, "READ "},  {63, "OPEN "},
    {64, "CLOSE "},    {65, "INVENTORY"}, {66, "LOOK"},      {67, "SCORE"},  {68, "HELP"},
    {71, "NORTHWEST"}, {72, "NORTH"},     {73, "NORTHEAST"}, {75, "WEST"},   {77, "EAST"},
    {79, "SOUTHWEST"}, {80, "SOUTH"},     {81, "SOUTHEAST"}, {82, "ENTER"},  {83, "EXIT"},
};

std::optional<std::string_view> KeyCommandFor(std::uint8_t scanCode) {
  for (const auto& entry : kKeyTable)
    if (entry.scanCode == scanCode) return entry.command;
  return std::nullopt;
}

// The keyboard as a stream of characters: an extended key (0 and a scan
// code from the console) comes out as Esc and then its scan code.
std::optional<std::uint8_t> g_pendingScanCode;

char NextKeyboardChar() {
  if (g_pendingScanCode) {
    char code = static_cast<char>(*g_pendingScanCode);
    g_pendingScanCode.reset();
    return code;
  }
  Console& console = TheConsole();
  while (!console.KeyPressed()) {
  }
  std::uint8_t key = console.ReadKey();
  if (key == 0) {
    g_pendingScanCode = console.ReadKey();
    return kEscape;
  }
  return static_cast<char>(key);
}

char UpperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Reads until the line is complete; the line in upper case.
std::string EditLine() {
  std::string line;
  for (;;) {
    char c = NextKeyboardChar();
    if (c == kEscape && FunctionKeysOn) {
      auto scanCode = static_cast<std::uint8_t>(NextKeyboardChar());
      line.clear();
      auto command = KeyCommandFor(scanCode);
      if (!command) continue;
      line = *command;
      if (line.back() != ' ') {
        GameWriteLine(line);
        return line;
      }
      GameWrite(line);
    } else if (c == '-' && line.empty()) {
      line = "UP";
      GameWriteLine(line);
      return line;
    } else if (c == '+') {
      line = "DOWN";
      GameWriteLine(line);
      return line;
    } else if (c == kBackspace) {
      if (line.empty()) continue;
      line.pop_back();
      GameWrite("\b \b");
    } else {
      GameWriteChar(EchoUpperCase ? UpperCase(c) : c);
      if (c == kReturn) {
        GameWriteLine(" ");
        return line;
      }
      if (line.size() < kLineLimit) line.push_back(UpperCase(c));
    }
  }
}

}  // namespace

std::string ReadCommandLine() {
  ShowBlockCursor();
  UseInputColours();
  std::string line = EditLine();
  HideCursor();
  UseNormalColours();
  return line;
}

void HitReturn() {
  GameWriteLine(" ");
  UseInputColours();
  HideCursor();
  GameWrite("                    -- Hit <RETURN> to continue --");
  TheConsole().ReadLine();
  UseNormalColours();
  GameWriteLine(" ");
}

}  // namespace plyx

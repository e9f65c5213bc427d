#include "console/line_editor.h"

#include <array>
#include <optional>
#include <string_view>

#include "console/game_output.h"
#include "console/key_help.h"
#include "console/screen.h"
#include "database/text.h"
#include "platform/console.h"

namespace plyx {

bool FunctionKeysOn = false;
bool EchoUpperCase = true;

namespace {

LineWanted g_wanted = LineWanted::Command;

constexpr char kEscape = 27;
constexpr char kBackspace = 8;
constexpr char kReturn = 13;
constexpr std::size_t kLineLimit = 80;

struct KeyCommand {
  int scanCode;
  std::string_view command;
};

// The commands of the function and cursor keys, by the scan code that
// follows the escape character. A command that ends with a blank waits for
// its noun.
constexpr std::array<KeyCommand, 20> kKeyTable = {{
    {59, "GET "},      {60, "DROP "},     {61, "EXAMINE "}, {62, "READ "},      {63, "OPEN "},
    {64, "CLOSE "},    {65, "INVENTORY"}, {66, "LOOK"},     {67, "SCORE"},      {68, "HELP"},
    {71, "NORTHWEST"}, {72, "NORTH"},     {73, "NORTHEAST"}, {75, "WEST"},      {77, "EAST"},
    {79, "SOUTHWEST"}, {80, "SOUTH"},     {81, "SOUTHEAST"}, {82, "ENTER"},     {83, "EXIT"},
}};

std::optional<std::string_view> KeyCommandFor(char scanCode) {
  for (const KeyCommand& entry : kKeyTable)
    if (entry.scanCode == static_cast<unsigned char>(scanCode)) return entry.command;
  return std::nullopt;
}

}  // namespace

LineWanted WantedLine() { return g_wanted; }

std::string ReadCommandLine(LineWanted wanted) {
  g_wanted = FunctionKeysOn ? LineWanted::Command : wanted;
  std::string line;
  ShowBlockCursor();
  UseInputColours();
  bool complete = false;
  while (!complete) {
    // A blocking read stands for polling the key-pressed test.
    char c = KeyboardRead();
    if (c == kEscape && FunctionKeysOn) {
      char scanCode = KeyboardRead();
      line.clear();
      if (auto command = KeyCommandFor(scanCode)) {
        line = *command;
        if (line.back() == ' ') {
          GameWrite(line);
        } else {
          GameWriteLine(line);
          complete = true;
        }
      }
    } else if (c == '?') {
      ShowKeyHelp();
      line = "LOOK";
      complete = true;
    } else if (c == '-' && line.empty()) {
      line = "UP";
      GameWriteLine(line);
      complete = true;
    } else if (c == '+') {
      line = "DOWN";
      GameWriteLine(line);
      complete = true;
    } else if (c == kBackspace) {
      if (!line.empty()) {
        line.pop_back();
        GameWriteEcho("\b \b");
      }
    } else {
      const char shown = EchoUpperCase ? UpperChar(c) : c;
      GameWriteEcho(std::string_view(&shown, 1));
      if (c == kReturn) {
        GameWriteEcho(" \r\n");
        complete = true;
      } else if (line.size() < kLineLimit) {
        line.push_back(UpperChar(c));
      }
    }
  }
  HideCursor();
  UseNormalColours();
  return line;
}

void HitReturn() {
  GameWriteLine(" ");
  UseInputColours();
  HideCursor();
  GameWrite("                    -- Hit <RETURN> to continue --");
  g_wanted = LineWanted::Return;
  TheConsole().ReadLine();
  UseNormalColours();
  GameWriteLine(" ");
}

}  // namespace plyx

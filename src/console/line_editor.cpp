/*
 * Builds a command line from single key presses, echoing as it goes, and offers a pause that waits
 * for Return. ReadCommandLine takes its characters from KeyboardRead: a key bound to a whole
 * command replaces what was typed, other characters are appended in upper case. Both functions
 * note in the console state what they wait for, where WantedLine finds it, and both end in the
 * normal colours.
 */
#include "console/line_editor.h"

#include <string_view>

#include "console/console_state.h"
#include "console/game_output.h"
#include "console/key_commands.h"
#include "console/key_help.h"
#include "console/screen.h"
#include "database/text.h"
#include "platform/console.h"
#include "platform/keys.h"

namespace plyx {

namespace {

constexpr char kEscape = static_cast<char>(key::kEscape);
constexpr char kBackspace = static_cast<char>(key::kBackspace);
constexpr char kReturn = static_cast<char>(key::kReturn);
constexpr std::size_t kLineLimit = 80;

// The command that a character key types whole: - (on an empty line
// only, elsewhere it is a hyphen) and +; empty for every other character.
std::string_view CommandOfCharacter(char c, bool lineEmpty) {
  const KeyCommand* entry = KeyCommandOfCharacter(c);
  if (entry == nullptr || (c == '-' && !lineEmpty)) return {};
  return entry->command;
}

}  // namespace

LineWanted WantedLine() { return TheConsoleState().wanted; }

std::string ReadCommandLine(LineWanted wanted) {
  TheConsoleState().wanted = TheConsoleState().functionKeysOn ? LineWanted::Command : wanted;
  std::string line;
  ShowBlockCursor();
  UseInputColours();
  bool complete = false;
  while (!complete) {
    // A blocking read stands for polling the key-pressed test.
    char c = KeyboardRead();
    if (c == kEscape && TheConsoleState().functionKeysOn) {
      char scanCode = KeyboardRead();
      // An extended key discards the typed text even when no command belongs to its scan code.
      line.clear();
      if (const KeyCommand* entry = KeyCommandOfScanCode(static_cast<std::uint8_t>(scanCode))) {
        line = entry->command;
        // A command ending in a blank stays open for the player to finish; any other is complete
        // at once.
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
    } else if (std::string_view command = CommandOfCharacter(c, line.empty()); !command.empty()) {
      line = command;
      GameWriteLine(line);
      complete = true;
    } else if (c == kBackspace) {
      if (!line.empty()) {
        line.pop_back();
        // Steps back, blanks the character and steps back again; an empty line echoes nothing,
        // which protects the prompt.
        GameWriteEcho("\b \b");
      }
    } else {
      const char shown = TheConsoleState().echoUpperCase ? UpperChar(c) : c;
      GameWriteEcho(std::string_view(&shown, 1));
      if (c == kReturn) {
        GameWriteEcho(" \r\n");
        // From the 81st character on, typing is still echoed but no longer stored.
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
  TheConsoleState().wanted = LineWanted::Return;
  TheConsole().ReadLine();
  UseNormalColours();
  GameWriteLine(" ");
}

}  // namespace plyx

// What the console layer keeps from one call to the next, in one place
// with one reset: the colour settings, the game output stream and its
// transcript switch, the scan code that the keyboard stream still owes,
// and the two switches of the line editor.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "console/screen.h"

namespace plyx {

// The one text stream of the game: what is gathered until the output call
// ends, the printer port it goes to, and the last flush's result.
struct GameOutputStream {
  static constexpr std::size_t kBufferSize = 128;
  std::array<char, kBufferSize> buffer{};
  std::uint16_t count = 0;
  int port = 0;  // LPT1
  std::uint8_t result = 0;
  bool echo = false;  // the buffer holds the echo of typed keys
};

// What a typed line answers: a driver that types for the player (the
// library layer) tells the game's questions apart by it.
enum class LineWanted { Command, Return, YesNo, Number, Answer };

struct ConsoleState {
  // The five colour settings that SetColours changes.
  ColourSettings colours = kDefaultColours;
  GameOutputStream output;
  // The transcript is on: the game's output goes to the printer too.
  bool scriptingOn = false;
  // An extended key's scan code, given at the read after its escape
  // character.
  std::optional<char> pendingScanCode;
  // True only while the main loop waits for a command.
  bool functionKeysOn = false;
  // The echo shows letters in upper case (off with the "/L" option).
  bool echoUpperCase = true;
  // What the read in progress, or the last one, waits for.
  LineWanted wanted = LineWanted::Command;
};

ConsoleState& TheConsoleState();
// Everything as at the program's start, the platform's --no-delay switch
// among it.
void ResetConsoleState();

}  // namespace plyx

/*
 * Turns console key presses into a stream of single characters. An extended key arrives from
 * ReadKey as zero and a second byte, which waits in the console state for the next KeyboardRead.
 */
#include <cstdint>
#include <optional>

#include "console/console_state.h"
#include "console/line_editor.h"
#include "console/screen.h"
#include "platform/console.h"
#include "platform/keys.h"

namespace plyx {
namespace {

constexpr char kEscape = static_cast<char>(key::kEscape);

}  // namespace

void OpenKeyboardStream() {
  // A scan code left waiting would otherwise come out as the first character.
  TheConsoleState().pendingScanCode.reset();
  TheConsole().SetForeground(IsMonochrome() ? 15 : 14);
  TheConsole().SetBackground(0);
}

char KeyboardRead() {
  std::optional<char>& pending = TheConsoleState().pendingScanCode;
  if (pending) {
    char code = *pending;
    pending.reset();
    return code;
  }
  std::uint8_t key = TheConsole().ReadKey();
  if (key != 0) return static_cast<char>(key);
  pending = static_cast<char>(TheConsole().ReadKey());
  return kEscape;
}

}  // namespace plyx

#include <cstdint>
#include <optional>

#include "console/line_editor.h"
#include "console/screen.h"
#include "platform/console.h"
#include "platform/keys.h"

namespace plyx {
namespace {

constexpr char kEscape = static_cast<char>(key::kEscape);
std::optional<char> g_pendingScanCode;

}  // namespace

void OpenKeyboardStream() {
  g_pendingScanCode.reset();
  TheConsole().SetForeground(IsMonochrome() ? 15 : 14);
  TheConsole().SetBackground(0);
}

char KeyboardRead() {
  if (g_pendingScanCode) {
    char code = *g_pendingScanCode;
    g_pendingScanCode.reset();
    return code;
  }
  std::uint8_t key = TheConsole().ReadKey();
  if (key != 0) return static_cast<char>(key);
  g_pendingScanCode = static_cast<char>(TheConsole().ReadKey());
  return kEscape;
}

}  // namespace plyx

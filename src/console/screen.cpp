/*
 * Switches windows, colours and cursor shapes on the shared console. The five colour settings live
 * in the console state: SetColours changes them, and they reach the screen at the next call of a
 * Use...Colours function. On a monochrome screen those functions apply fixed pairs instead of the
 * settings.
 */
#include "console/screen.h"

#include <array>
#include <string>

#include "console/console_state.h"
#include "database/text.h"
#include "platform/console.h"

namespace plyx {
namespace {

void Apply(int foreground, int background) {
  TheConsole().SetForeground(foreground);
  TheConsole().SetBackground(background);
}

// A word's position is its colour number, so the order matters: YELLOW stands at 14, the default
// input colour.
constexpr std::array<std::string_view, 16> kColourWords = {
    "BLACK",    "BLUE",      "GREEN",      "CYAN",      "RED",      "MAGENTA",      "BROWN",  "LIGHTGRAY",
    "DARKGRAY", "LIGHTBLUE", "LIGHTGREEN", "LIGHTCYAN", "LIGHTRED", "LIGHTMAGENTA", "YELLOW", "WHITE"};

}  // namespace

ColourSettings& Colours() { return TheConsoleState().colours; }

void UseFullScreen() { TheConsole().SelectWindow(Window::FullScreen); }
void UseGameWindow() { TheConsole().SelectWindow(Window::Game); }

bool IsMonochrome() { return TheConsole().IsMonochrome(); }

void UseStatusColours() {
  if (IsMonochrome())
    Apply(0, 7);
  else
    Apply(Colours().StatusTextColour, Colours().StatusBackground);
}

void UseNormalColours() {
  if (IsMonochrome())
    Apply(7, 0);
  else
    Apply(Colours().TextColour, Colours().Background);
}

void UseInputColours() {
  if (IsMonochrome())
    Apply(15, 0);
  else
    Apply(Colours().InputColour, Colours().Background);
}

std::int16_t ColourNumber(std::string_view word) {
  for (std::size_t i = 0; i < kColourWords.size(); ++i)
    if (kColourWords[i] == word) return static_cast<std::int16_t>(i);
  return -1;
}

void SetColours(std::string_view line) {
  // MONO may stand anywhere in the line and wins over DEFAULT; a monochrome screen gets the mono
  // set whatever the line says.
  if (line.find("MONO") != std::string_view::npos || IsMonochrome()) {
    Colours() = kMonoColours;
    return;
  }
  if (line.find("DEFAULT") != std::string_view::npos) {
    Colours() = kDefaultColours;
    return;
  }
  // Words 2 to 6 in this order; the first word that is missing or no colour
  // ends the assignments, the ones already made stay.
  struct Slot {
    int* setting;
    int modulo;
  };
  // Backgrounds have eight colours, so their numbers wrap: YELLOW as a background is 14 % 8 = 6,
  // which is BROWN.
  const std::array<Slot, 5> slots = {Slot{&Colours().TextColour, 16}, Slot{&Colours().InputColour, 16},
                                     Slot{&Colours().Background, 8}, Slot{&Colours().StatusTextColour, 16},
                                     Slot{&Colours().StatusBackground, 8}};
  std::string rest = RestAfterFirstWord(line);
  for (const Slot& slot : slots) {
    // With "COLORS WHITE YELLOW BLUE" the text becomes 15, the input 14 and the background 1; the
    // fourth word is missing, gives -1, and both status colours stay as they were.
    int number = ColourNumber(FirstWord(rest));
    if (number < 0) return;
    *slot.setting = number % slot.modulo;
    rest = RestAfterFirstWord(rest);
  }
}

void HideCursor() { TheConsole().SetCursorShape(CursorShape::Hidden); }
void ShowBlockCursor() { TheConsole().SetCursorShape(CursorShape::Block); }
void RestoreCursor() { TheConsole().SetCursorShape(CursorShape::Normal); }

void ClearWindow() { TheConsole().ClearWindow(); }
void ClearScreen() { ClearWindow(); }
void ClearGameWindow() { ClearWindow(); }

}  // namespace plyx

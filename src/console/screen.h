// The screen: the full screen and the game window, the three colour sets
// with the five colour settings behind them, and the cursor shapes. The
// timer and the loudspeaker are in pause_and_tone.h.
#pragma once
#include <cstdint>
#include <string_view>

namespace plyx {

// The five colour settings that SetColours changes.
struct ColourSettings {
  int TextColour = 3;
  int Background = 0;
  int InputColour = 14;
  int StatusTextColour = 4;
  int StatusBackground = 7;
  friend bool operator==(const ColourSettings&, const ColourSettings&) = default;
};

constexpr ColourSettings kDefaultColours{3, 0, 14, 4, 7};
constexpr ColourSettings kMonoColours{7, 0, 15, 0, 7};

ColourSettings& Colours();

// Windows: the full screen (rows 1-25) and the game window (rows 2-25).
void UseFullScreen();
void UseGameWindow();

// Colour sets; each switch makes the monochrome test afresh.
void UseStatusColours();
void UseNormalColours();
void UseInputColours();
bool IsMonochrome();

// A colour word's number 0..15, or -1.
std::int16_t ColourNumber(std::string_view word);
// The COLORS command and the title file's colour directives: the first
// word is the command word and is skipped.
void SetColours(std::string_view line);

// Cursor shapes.
void HideCursor();
void ShowBlockCursor();
void RestoreCursor();

// Clearing fills the current window with blanks in the current background
// and puts the cursor at its top left. The start-up sequence and the
// clear-screen token both mean the current window.
void ClearWindow();
void ClearScreen();
void ClearGameWindow();

}  // namespace plyx

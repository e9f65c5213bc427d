// The services of the web page that runs the WebAssembly build: the grid
// it draws, the keys it hands back, its timers, sound and storage. Only
// the web console and the web build's main use them.
#pragma once
#include <cstdint>
#include <string_view>

#include "platform/web/web_page.h"

namespace plyx::web {

// Shows the whole grid (kRows rows of kColumns cells) and the cursor at a
// row and column counted from 0; shape 0 hidden, 1 block, 2 normal.
void Present(const Cell* cells, int row, int column, int shape);
// Adds UTF-8 text to the page's plain-mode log.
void AppendLog(std::string_view utf8);
// Tells the page the command of a function or cursor key, by its scan
// code, for the page's buttons of those keys.
void KeyCommand(int scanCode, std::string_view command);
// The page is in plain mode (a log and a text field instead of the grid).
bool PlainMode();
// Waits, without blocking the page, for the next key.
int NextKey();
bool KeyWaiting();
// Waits, without blocking the page, for `milliseconds`.
void Sleep(int milliseconds);
void StartTone(int hertz);
void StopTone();
void Beep();

// Mounts the browser's persistent storage at /plyx, loads it, and lets the
// page place the chosen game's files in their folder (main does this
// before anything else).
void OpenStorage();
// Tells the page that the program has ended (it stores what the game
// wrote and offers to play again).
void ProgramEnded();

}  // namespace plyx::web

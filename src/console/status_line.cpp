/*
 * Repaints row 1 through the full-screen window, then goes back to the game window. The cursor
 * position is read before anything moves it and set again only once the game window is selected. A
 * console that draws no status line still gets the window, cursor and colours set.
 */
#include "console/status_line.h"

#include <string>

#include "console/game_output.h"
#include "console/screen.h"
#include "platform/console.h"

namespace plyx {
namespace {

// "SCORE:" in columns 51 to 56, "MOVE:" in columns 66 to 70.
const std::string kTemplate = std::string(50, ' ') + "SCORE:" + std::string(9, ' ') + "MOVE:" + std::string(10, ' ');

void Draw(std::string_view roomName, int score, int moves) {
  Console& console = TheConsole();
  UseFullScreen();
  console.GotoXY(1, 1);
  UseStatusColours();
  // The template is 80 characters wide and wipes the old values, so a score going from 120 to 5
  // leaves no digits behind.
  ConsoleWriteLine(kTemplate);
  console.GotoXY(2, 1);
  ConsoleWrite(roomName);
  console.GotoXY(58, 1);
  ConsoleWrite(std::to_string(score));
  console.GotoXY(72, 1);
  ConsoleWrite(std::to_string(moves));
}

}  // namespace

void StatusLine(std::string_view roomName, int score, int moves) {
  Console& console = TheConsole();
  const int column = console.WhereX();
  const int row = console.WhereY();
  if (console.DrawsStatusLine()) Draw(roomName, score, moves);
  UseGameWindow();
  console.GotoXY(column, row);
  UseNormalColours();
}

}  // namespace plyx

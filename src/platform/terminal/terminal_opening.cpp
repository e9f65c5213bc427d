/*
 * Tries to put the terminal under the library's control and hands back a console drawing on it, or
 * a null pointer and a reason. The checks run in order of need: both streams must be terminals
 * before the library starts, and the library must run before the cursor capability and the size
 * can be asked. Each failure after the start calls EndCurses; on success that duty passes to the
 * console.
 */
#include "platform/terminal/terminal_console.h"

#include <langinfo.h>
#include <term.h>
#include <unistd.h>

#include <clocale>
#include <cstring>

#include "platform/screen_cells.h"
#include "platform/terminal/terminal_game_console.h"
#include "platform/terminal/terminal_keys.h"
#include "platform/terminal/terminal_restore.h"

namespace plyx {

std::unique_ptr<Console> OpenTerminalConsole(std::string& whyNot) {
  constexpr int kColumns = ScreenCells::kColumns;
  constexpr int kRows = ScreenCells::kRows;
  whyNot.clear();
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    whyNot = "plyx: no terminal to draw on; playing on the plain console.";
    return nullptr;
  }
  // Comes before the library starts, since ncurses takes its character handling from the locale,
  // and before the codeset is asked, which would otherwise be that of the "C" locale.
  std::setlocale(LC_CTYPE, "");
  const char* codeset = nl_langinfo(CODESET);
  bool utf8 = codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;

  if (!StartCurses()) {
    whyNot = "plyx: this terminal cannot be driven; playing on the plain console.";
    return nullptr;
  }
  int screenRows = 0, screenColumns = 0;
  getmaxyx(stdscr, screenRows, screenColumns);
  char* address = tigetstr(const_cast<char*>("cup"));
  if (address == nullptr || address == reinterpret_cast<char*>(-1)) {
    EndCurses();
    whyNot = "plyx: this terminal cannot move its cursor; playing on the plain console.";
    return nullptr;
  }
  // Either side is enough to refuse: 120 x 24 fails on its rows alone.
  if (screenRows < kRows || screenColumns < kColumns) {
    EndCurses();
    whyNot = "plyx: the terminal is " + std::to_string(screenColumns) + " x " + std::to_string(screenRows) +
             ", smaller than 80 x 25; playing on the plain console.";
    return nullptr;
  }

  // Every key reaches the console, Ctrl-C and Ctrl-Z as their characters
  // among them: the console gives them their meaning.
  raw();
  noecho();
  nonl();
  set_escdelay(100);
  wnoutrefresh(stdscr);
  WINDOW* window = newwin(kRows, kColumns, 0, 0);
  if (!window) {
    EndCurses();
    whyNot = "plyx: this terminal cannot be driven; playing on the plain console.";
    return nullptr;
  }
  keypad(window, TRUE);
  intrflush(window, FALSE);
  // Read while the window is too small for the screen.
  keypad(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  // Has to follow StartCurses, as it looks up the running terminal's sequences.
  LeaveKeypadSequencesToUs();
  return MakeTerminalConsole(window, utf8);
}

}  // namespace plyx

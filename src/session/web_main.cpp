// The program in the web page: the same start-up and game as main.cpp, on
// the web console. The page starts one program for each game it plays, with
// the game's path and options as the command line. It lives here beside
// main.cpp rather than beside the web console: a main runs the session,
// and nothing in the platform layer may reach above it.
#include <exception>
#include <string>
#include <vector>

#include "console/game_output.h"
#include "console/key_commands.h"
#include "platform/options.h"
#include "platform/web/web_console.h"
#include "platform/web/web_host.h"
#include "session/program.h"

int main(int argc, char** argv) {
  plyx::web::OpenStorage();
  // The page labels its buttons of the function and cursor keys.
  for (const plyx::KeyCommand& entry : plyx::kKeyCommands)
    if (entry.scanCode != 0) plyx::web::KeyCommand(entry.scanCode, entry.command);
  std::vector<std::string> words(argv + 1, argv + argc);
  plyx::Options options = plyx::ParseOptions(words);
  plyx::WebConsole console;
  plyx::SetConsole(&console);
  try {
    plyx::RunProgram(options);
  } catch (const std::exception& error) {
    // As the native program says it, but on the page's screen, which is
    // all the player has.
    plyx::GameWriteLine(std::string("plyx: stopped by an internal error: ") + error.what());
  }
  console.Present();
  plyx::SetConsole(nullptr);
  plyx::web::ProgramEnded();
  return 0;
}

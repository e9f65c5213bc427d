/*
 * Reads the player's answer and reports it through ParsedVerb alone: untouched after YES or Y,
 * overwritten after anything else.
 */
#include "verbs/confirm_quit.h"

#include <string>

#include "console/game_output.h"
#include "console/line_editor.h"
#include "parser/sentence.h"

namespace plyx {

void ConfirmQuit() {
  GameWrite("YOU WANT TO QUIT!?! Are you sure? (y/n) ");
  const std::string answer = ReadCommandLine(LineWanted::YesNo);
  if (answer == "YES" || answer == "Y") {
    GameWriteLine("OK - quitting game.");
  } else {
    Sentence().ParsedVerb = "qwerty";
  }
}

}  // namespace plyx

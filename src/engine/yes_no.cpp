/*
 * Asks once without insisting, so callers must compare the result with the letter they want.
 */
#include "engine/yes_no.h"

#include <string>

#include "console/game_output.h"
#include "console/line_editor.h"
#include "database/text.h"

namespace plyx {

char AskYesNo() {
  GameWrite("Please answer Yes or No: ");
  const std::string reply = ReadCommandLine(LineWanted::YesNo);
  return reply.empty() ? '\0' : UpperChar(reply.front());
}

}  // namespace plyx

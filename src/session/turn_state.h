// What the main loop keeps between the commands of a line and between
// lines (the line itself and its remainder are in the sentence state).
#pragma once
#include "database/text.h"

namespace plyx {

struct TurnState {
  // What AGAIN and G repeat.
  LineText LastLine{" "};
  // More simple commands follow on the current line.
  bool MoreCommands = false;
  // The next accepted command is the first of the game or of a comeback.
  bool FreshStart = true;
  // The presence check refused the current command: a QUIT that was never
  // asked does not end the game.
  bool PresenceRefused = false;
  friend bool operator==(const TurnState&, const TurnState&) = default;
};

TurnState& Turn();
void ResetTurn();

}  // namespace plyx

/*
 * Prints how the game stands: banners for death and victory where they apply, then visits, turns,
 * score, and the save and restore counts, all read at the moment of the call.
 */
#include "verbs/score_report.h"

#include <string>
#include <string_view>

#include "console/game_output.h"
#include "database/score.h"
#include "database/world.h"

namespace plyx {
namespace {

void WriteBlankFramed(std::string_view line) {
  GameWriteLine(" ");
  GameWriteLine(line);
  GameWriteLine(" ");
}

}  // namespace

void ShowScoreReport() {
  const WorldState& state = State();
  // The two banners are tested separately, so if both flags are set both appear, this one first.
  if (state.PlayerDead) WriteBlankFramed("... I am unconscious.");
  if (state.GameWon) WriteBlankFramed("*** Congratulations. We have won the game. ***");
  GameWriteLine("I visited " + std::to_string(VisitedRoomCount()) + " locations (out of " +
                std::to_string(RealRoomCount()) + "), in " + std::to_string(state.MoveCount) +
                " turns.");
  GameWriteLine("You scored " + std::to_string(CurrentScore()) + " out of a possible " +
                std::to_string(PossibleScore()) + " points.");
  GameWriteLine("(This game was SAVEd " + std::to_string(state.SaveCount) + " times and RESTOREd " +
                std::to_string(state.RestoreCount) + " times.)");
}

}  // namespace plyx

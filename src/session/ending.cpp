/*
 * Settles a death and closes the game. A turn that leaves the player dead goes through the offer,
 * which clears PlayerDead at once and sets it again unless the answer is yes, so the main loop can
 * read the outcome from that flag. The closing step shows the score first and then closes the
 * description file.
 */
#include "session/ending.h"

#include <string>

#include "console/game_output.h"
#include "console/line_editor.h"
#include "database/loader.h"
#include "database/world.h"
#include "descriptions/description_printer.h"
#include "platform/console.h"
#include "saves/yes_answer.h"
#include "session/turn_state.h"
#include "verbs/score_report.h"

namespace plyx {
namespace {

constexpr std::string_view kTryAgain = "I'd like a chance to back up and try this again. Ok? ";

// An end of input at the question is an empty answer, given with the line
// end that Return would have written.
std::string ReadAnswerOrEmpty() {
  try {
    // Caught here, an end of input counts as a refusal and PlayerDead gets set; uncaught, it would
    // unwind the main loop.
    return ReadCommandLine(LineWanted::YesNo);
  } catch (const EndOfInput&) {
    GameWriteLine();
    return {};
  }
}

void ComeBack() {
  WorldState& state = State();
  Turn().FreshStart = true;
  state.LifeNumber = Add16(state.LifeNumber, 1);
  state.CurrentRoom = state.ResurrectionRoom;
  GameWriteLine("It'll take everything I have to try and get back up.");
  GameWriteLine(" ");
  GameWriteLine("                 ---- (grunt!) ----");
  GameWriteLine(" ");
  GameWriteLine("I close my eyes as a feeling of uneasiness comes over me.");
  GameWriteLine("It stops as quickly as it starts. Opening my eyes, I find that");
  GameWriteLine("I must start this adventure all over ...");
  GameWriteLine(" ");
  // Nine lines have gone out since the answer: the blank one in OfferRestart and the eight above.
  state.LinesSincePause = 9;
  ShowDescription(TextKind::RoomDescription, state.CurrentRoom);
}

}  // namespace

void OfferRestart() {
  WorldState& state = State();
  TurnState& turn = Turn();
  turn.FreshStart = false;
  GameWriteLine(" ");
  state.PlayerDead = false;
  // Drops what is left of the typed line, so a revived player starts at a new prompt.
  turn.MoreCommands = false;
  // With MaxLives 2, a LifeNumber of 1 or 2 still gets the question and 3 is refused.
  if (state.LifeNumber > state.MaxLives) {
    state.PlayerDead = true;
    GameWriteLine("I'm sorry, I just can't do this anymore. I'm all");
    GameWriteLine("worn out. I think I'll just collapse onto the floor.");
    return;
  }
  if (state.LifeNumber == 1) {
    GameWriteLine("I'm not feeling at all well. I'm kinda weak.");
    GameWriteLine(" ");
  } else if (state.LifeNumber > 1) {
    GameWriteLine("That feeling I had before is much worse this time.");
    GameWriteLine("(I don't know how long I can stand this)");
  }
  GameWrite(kTryAgain);
  const std::string answer = ReadAnswerOrEmpty();
  GameWriteLine(" ");
  if (AnswerIsYes(answer)) {
    ComeBack();
  } else {
    state.PlayerDead = true;
    GameWriteLine("Okay. It's your decision. I'm gone!");
  }
}

void EndOfGame() {
  ShowScoreReport();
  DescriptionFile().Close();
}

}  // namespace plyx

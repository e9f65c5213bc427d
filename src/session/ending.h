// The dialogues of the end of a game: the offer to come back after a
// death, the quit question, and the end itself.
#pragma once

namespace plyx {

// After a death: asks whether to try again (while lives remain) and brings
// the player back to the resurrection room, or confirms the death.
void OfferRestart();
// QUIT: asks for confirmation; an answer other than Y or YES makes the
// parsed verb a word that ends nothing.
void ConfirmQuit();
// The score report and the description file closed.
void EndOfGame();

}  // namespace plyx

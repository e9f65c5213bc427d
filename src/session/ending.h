// The end of a game: the offer to come back after a death, and the end
// itself.
#pragma once

namespace plyx {

// After a death: asks whether to try again (while lives remain) and brings
// the player back to the resurrection room, or confirms the death.
void OfferRestart();
// The score report and the description file closed.
void EndOfGame();

}  // namespace plyx

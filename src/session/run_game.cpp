#include "session/run_game.h"

namespace plyx {

// The description of the first room and the turn loop come here; until
// then the program ends after start-up.
void RunGame() {}

}  // namespace plyx

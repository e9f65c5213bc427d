// Handlers whose verbs are not built yet. Each does nothing and prints
// nothing, so that a command reaching it passes quietly; the file that
// builds a handler takes its definition out of here.
#include "verbs/handlers.h"

namespace plyx {

void SaveGame() {}
void RestoreGame() {}

}  // namespace plyx

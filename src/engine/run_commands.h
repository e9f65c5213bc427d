// The game's meta-commands for one simple command: the passes the turn
// makes, and the selection and token loop of each pass.
#pragma once
#include "database/text.h"

namespace plyx {

// Runs the meta-commands filed under the verb (or the addressee) that match
// the three words; a redirection writes the new words back.
void RunCommands(ShortText& verb, ShortText& noun, ShortText& object);

// The every-turn pass, the anybody pass and the sentence pass, for a game
// that has meta-commands.
void RunCommandPasses();

}  // namespace plyx

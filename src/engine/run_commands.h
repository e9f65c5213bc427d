// The game's meta-commands for one simple command: the passes the turn
// makes and the flags they leave for the rest of the turn.
#pragma once
#include "database/int16.h"
#include "database/text.h"

namespace plyx {

struct CommandEngineState {
  // The current command still awaits the later passes and the built-in verb.
  bool SentencePending = false;
  // The current command is the first of the game or of a comeback.
  bool FirstTurn = false;
  // Holds the addressee while the every-turn pass runs without one.
  int16 SavedAddresseeNumber = 0;
};

CommandEngineState& Engine();
void ResetEngine();

// Runs the meta-commands filed under the verb (or the addressee) that match
// the three words; a redirection writes the new words back. Until the
// command engine lands it runs none.
void RunCommands(ShortText& verb, ShortText& noun, ShortText& object);

// The every-turn pass, the anybody pass and the sentence pass, for a game
// that has meta-commands.
void RunCommandPasses();

}  // namespace plyx

// The action tokens of a meta-command (GoToRoom..DoneWithTurn).
#pragma once
#include "engine/token_call.h"

namespace plyx {

// What the token loop does after an action.
enum class ActionFlow {
  Continue,     // go on with the next token
  EndCommand,   // EndCommand: this command ends, selection goes on
  EndCall,      // StopCommands: this call of RunCommands ends after this command
  EndSentence,  // DoneWithTurn, KillPlayer: as EndCall, and the sentence is done with
  Redirect,     // Redirect: the loop redirects to the command stored after this one
};

// Performs action call.Token on the world. A number that is no action, or a
// parameter that names nothing, does nothing and goes on.
ActionFlow PerformAction(const TokenCall& call);

}  // namespace plyx

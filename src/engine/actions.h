// The action tokens 92..171 of a meta-command.
#pragma once
#include "engine/token_call.h"

namespace plyx {

// What the token loop does after an action.
enum class ActionFlow {
  Continue,     // go on with the next token
  EndCommand,   // 169: this command ends, selection goes on
  EndCall,      // 170: this call of RunCommands ends after this command
  EndSentence,  // 171 and 111: as EndCall, and the sentence is done with
  Redirect,     // 127: the loop redirects to the command stored after this one
};

// Performs action call.Token on the world. A number that is no action, or a
// parameter that names nothing, does nothing and goes on.
ActionFlow PerformAction(const TokenCall& call);

}  // namespace plyx

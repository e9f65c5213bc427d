// The Redirect token: the sentence goes on to the verb of the record stored right
// after the current command, with its placeholders filled in.
#pragma once
#include "engine/command_call.h"

namespace plyx {

// Replaces the words (and the numbers that go with them), moves the call
// to the new verb's range and says whether the call goes on. Refuses the
// redirection after kMaxRedirections in one call.
ListEnd Redirect(CommandCall& call);

}  // namespace plyx

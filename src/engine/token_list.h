// Running the token list of one selected command: conditions, NOT and OR
// groups, actions and the stopping actions.
#pragma once
#include "database/records.h"
#include "engine/command_call.h"

namespace plyx {

ListEnd RunTokenList(const CommandRecord& command, CommandCall& call);

}  // namespace plyx

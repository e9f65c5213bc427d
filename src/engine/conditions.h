// The condition tokens of a meta-command (InRoom..ObjectPresent).
#pragma once
#include "engine/token_call.h"

namespace plyx {

// Whether condition call.Token holds in the world as it is now. A number
// that is no condition, or a parameter that names nothing, answers false.
bool TestCondition(const TokenCall& call);

}  // namespace plyx

#include "engine/conditions.h"

namespace plyx {

// The condition bodies come with the command engine.
bool TestCondition(const TokenCall&) { return false; }

}  // namespace plyx

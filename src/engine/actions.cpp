#include "engine/actions.h"

namespace plyx {

// The action bodies come with the command engine.
ActionFlow PerformAction(const TokenCall&) { return ActionFlow::Continue; }

}  // namespace plyx

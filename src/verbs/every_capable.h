// The ALL forms of OPEN, CLOSE, LOCK and UNLOCK: every present noun that
// can do what the verb asks, handed back by its name, which the handler
// resolves like a typed word.
#pragma once
#include <functional>
#include <string_view>

#include "database/int16.h"

namespace plyx {

// Calls `handle` with the name of each present noun, in ascending order,
// for which `capable` holds; false when there was none.
bool ForEachCapableNoun(const std::function<bool(int16 noun)>& capable,
                        const std::function<void(std::string_view name)>& handle);

}  // namespace plyx

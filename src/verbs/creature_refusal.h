// How a creature answers the player's attempt to take or wear it.
#pragma once
#include <string_view>

#include "database/int16.h"

namespace plyx {

// Writes the refusal of `creature`, named by `lowerWord`, by its mood and
// gender; changes nothing.
void RefuseCreature(int16 creature, std::string_view lowerWord);

}  // namespace plyx

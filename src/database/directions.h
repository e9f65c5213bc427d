// The names of the twelve directions, in the order of a room's exits:
// the movement verbs, the game writer's exit keywords and the inspector's
// exit labels all read them here.
#pragma once
#include <array>
#include <string_view>

#include "database/records.h"

namespace plyx {

inline constexpr std::array<std::string_view, kDirectionCount> kDirectionNames = {
    "NORTH", "SOUTH", "EAST", "WEST", "NORTHEAST", "NORTHWEST", "SOUTHEAST", "SOUTHWEST",
    "UP",    "DOWN",  "ENTER", "EXIT"};

}  // namespace plyx

// GET: taking a thing into the player's hands.
#pragma once
#include <string_view>

namespace plyx {

void DoGet(std::string_view word);
// Every movable thing lying directly in the current room.
void DoGetAll();

}  // namespace plyx

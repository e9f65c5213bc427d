// WEAR: putting a thing on the player's body.
#pragma once
#include <string_view>

namespace plyx {

void DoWear(std::string_view word);
// Every wearable thing lying directly in the current room (not the
// garments already in the hands).
void DoWearAll();

}  // namespace plyx

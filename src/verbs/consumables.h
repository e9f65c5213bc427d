// EAT and DRINK: swallowing things, which may poison the player.
#pragma once
#include <string_view>

namespace plyx {

// Each handles ALL as every present thing that can be eaten (drunk).
void DoEat(std::string_view word);
void DoDrink(std::string_view word);
// Swallows the thing that `lowerWord` names: a movable thing is gone, a
// poisonous one kills.
void Consume(std::string_view lowerWord);

}  // namespace plyx

// ATTACK, FIRE and THROW: fighting with bare hands, a weapon that shoots
// or a thing thrown, at a creature or at a thing.
#pragma once
#include <string_view>

namespace plyx {

// Bare hands, or, WITH a thing, shooting it or throwing it.
void DoAttack(std::string_view noun, std::string_view preposition, std::string_view object);
// FIRE GUN AT TROLL is FIRE TROLL WITH GUN.
void DoShoot(std::string_view noun, std::string_view preposition, std::string_view object);
// Without a preposition the thing is dropped.
void DoThrow(std::string_view noun, std::string_view preposition, std::string_view object);

}  // namespace plyx

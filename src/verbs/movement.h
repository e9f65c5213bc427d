// Walking between rooms and the list of the ways out.
#pragma once
#include <string_view>

namespace plyx {

// NORTH .. EXIT and SPECIAL, the verbs that move the player.
bool IsMovementVerb(std::string_view verb);

// Moves the player in `direction` (a movement verb in upper case), or shows
// the exit's message, or says why not.
void DoMove(std::string_view direction);
// "Obvious directions: " and the ways out of the current room.
void ListExits();

}  // namespace plyx

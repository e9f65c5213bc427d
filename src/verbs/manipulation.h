// TURN, PUSH (and TOUCH), PULL, PLAY and CHANGE_LOCATIONS: one family that
// handles a thing, may make the room's special move, shows the thing's own
// text for the verb, or answers with a fixed sentence.
#pragma once
#include <string_view>

namespace plyx {

void DoTurn(std::string_view noun, std::string_view preposition, std::string_view object);
void DoPush(std::string_view noun, std::string_view preposition, std::string_view object);
void DoPull(std::string_view noun, std::string_view preposition, std::string_view object);
void DoPlay(std::string_view noun);
// Also reached through a room's local verb words (CLIMB TREE).
void DoChangeLocations(std::string_view noun);

}  // namespace plyx

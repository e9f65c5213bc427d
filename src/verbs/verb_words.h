// Small pieces that the handlers of taking, wearing, containers and locks
// share: the words of their messages and the facts about the room they ask.
#pragma once
#include <string>
#include <string_view>

#include "database/int16.h"

namespace plyx {

// "the " + adjective + " " + word: an absent adjective leaves two blanks.
std::string TheWithAdjective(int16 thing, std::string_view lowerWord);
// The verb as the player typed it, lower case (TypedVerb).
std::string TypedVerbWord();
// The current room has a locked door (false when the room has no record).
bool RoomHasLockedDoor();
// The word is "door" or "doors" in any case.
bool IsDoorWord(std::string_view word);
// The thing that the parsed noun names does not lie in the current room
// (the door words then get the room's door answers).
bool ParsedNounIsNotInRoom();

}  // namespace plyx

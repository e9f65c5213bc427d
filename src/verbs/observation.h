// The small verbs that look and listen: EXAMINE, HELP, WAIT, YELL and the
// magic word with the special move it makes.
#pragma once
#include <string_view>

#include "database/int16.h"

namespace plyx {

// EXAMINE in a lit room.
void DoExamine(std::string_view word);
void DoHelp();
void DoWait();
void DoYell();
void DoMagicWord();
// Takes the player, with the creatures that follow, to `room` with its
// SPECIAL text; the room is described in full at the end of the turn.
void SpecialMove(int16 room);

}  // namespace plyx

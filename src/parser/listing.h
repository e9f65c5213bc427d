// The indented lists of the things and creatures at a place.
#pragma once
#include <string>

#include "database/int16.h"
#include "database/text.h"

namespace plyx {

// The nouns located at `place`, one line each, the contents of open ones
// nested under them; level 1 for things lying directly in a room.
void ListNounsAt(int place, int level);
// The creatures located at `place`, indented by two blanks.
void ListCreaturesAt(int place);
// Two blanks per level, at most 22; two for a level below 1.
std::string Indent(int level);
// The same, as a view of blanks that live as long as the program.
std::string_view IndentView(int level);
// The name of a room, noun or creature in lower case; empty for a number
// that names none.
ShortText LowerName(int number);

// Waits for Return when the screen is full (21 lines since the last
// pause); the description printer pauses the same way.
void PauseWhenScreenFull();

}  // namespace plyx

// Printing the game's own texts from the description file.
#pragma once
#include <string_view>

namespace plyx {

// Prints the text of `kind` ("ROOM_DESCR", "MESSAGE", "NOUN_DESCR" ...) for
// `number`, filling in the markers; falls back to the thing's short
// description or "Sorry, I can't describe that.". The contents of an open
// noun follow its text.
void ShowDescription(std::string_view kind, int number);

}  // namespace plyx

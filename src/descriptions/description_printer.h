// Printing the game's texts from the description file.
#pragma once
#include <string_view>

namespace plyx {

// Prints the text of `kind` ("ROOM_DESCR", "MESSAGE", "INTRO" ...) for
// `number` to GameOutput.
void ShowDescription(std::string_view kind, int number);

}  // namespace plyx

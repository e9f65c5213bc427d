// OPEN and CLOSE: containers, and the answers about the room's doors.
#pragma once
#include <string_view>

namespace plyx {

// The noun word "ALL" opens every openable thing at hand; a locked thing
// opens at once with its key (OPEN CHEST WITH KEY).
void DoOpen(std::string_view noun, std::string_view preposition, std::string_view object);
void DoClose(std::string_view noun);

}  // namespace plyx

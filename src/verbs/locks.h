// LOCK and UNLOCK: a lockable thing and the key in the player's hands.
#pragma once
#include <string_view>

namespace plyx {

// Without WITH and a tool they write the "strange request" answer and drop
// the rest of the typed line.
void DoUnlock(std::string_view noun, std::string_view preposition, std::string_view object);
void DoLock(std::string_view noun, std::string_view preposition, std::string_view object);

}  // namespace plyx

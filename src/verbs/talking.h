// TELL (TALK TO) and ASK: conversations that never teach anything.
#pragma once
#include <string_view>

namespace plyx {

// The creature is the parsed noun's thing; the object word is the subject.
void DoTell(std::string_view noun, std::string_view object);
void DoAsk(std::string_view noun, std::string_view object);

}  // namespace plyx

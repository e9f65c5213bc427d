// READ: a thing's written text, or a description of what has none.
#pragma once
#include <string_view>

namespace plyx {

// Needs no light: a thing without text is described as EXAMINE would,
// even in the dark.
void DoRead(std::string_view word);

}  // namespace plyx

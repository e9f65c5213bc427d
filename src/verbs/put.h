// PUT: a thing into a container, or next to another thing (on, under,
// behind, beside, near, by, with it).
#pragma once
#include <string_view>

namespace plyx {

// A preposition of neither kind writes why not and drops the rest of the
// typed line. No placement ever puts a thing inside itself.
void DoPut(std::string_view noun, std::string_view preposition, std::string_view object);

}  // namespace plyx

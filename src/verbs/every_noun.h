// The ALL forms of the taking, eating and drinking verbs: each chosen noun
// is handed to the handler as if the player had typed it alone.
#pragma once
#include <functional>
#include <string_view>

#include "database/int16.h"
#include "database/records.h"

namespace plyx {

// Goes through the nouns in ascending order, testing each one as it is
// reached. Before each call of `handle` the parsed noun, its number and
// the required adjective are set to the chosen noun, so that the handler
// resolves its name to exactly that noun. False when none was chosen.
bool ForEachChosenNoun(const std::function<bool(const NounRecord&)>& chosen,
                       const std::function<void(std::string_view name)>& handle);
// The same, choosing by the noun's number.
bool ForEachChosenNumber(const std::function<bool(int16 noun)>& chosen,
                         const std::function<void(std::string_view name)>& handle);

}  // namespace plyx

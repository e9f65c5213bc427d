/*
 * Walks the nouns from 200 to MaxNoun and hands on the names of those present and capable, without
 * setting the parsed sentence itself.
 */
#include "verbs/every_capable.h"

#include <string>

#include "database/queries.h"
#include "database/world.h"

namespace plyx {

bool ForEachCapableNoun(const std::function<bool(int16 noun)>& capable,
                        const std::function<void(std::string_view name)>& handle) {
  bool any = false;
  for (int n = 200; n <= State().MaxNoun; ++n) {
    const int16 number = static_cast<int16>(n);
    const NounRecord* noun = NounAt(n);
    // Tested as each number is reached, so an earlier handle call can affect later nouns.
    if (noun == nullptr || !IsPresent(number) || !capable(number)) continue;
    any = true;
    const std::string name = noun->Name.str();
    handle(name);
  }
  return any;
}

}  // namespace plyx

/*
 * Walks the nouns once, testing each just before its own turn, so what the handler changes for one
 * noun counts for those after it. The result tells whether a noun matched, not whether the handler
 * succeeded.
 */
#include "verbs/every_capable.h"

#include <string>

#include "database/queries.h"
#include "database/record_ranges.h"
#include "database/world.h"

namespace plyx {

bool ForEachCapableNoun(const std::function<bool(int16 noun)>& capable,
                        const std::function<void(std::string_view name)>& handle) {
  bool any = false;
  for (int16 number : Nouns()) {
    const NounRecord* noun = NounAt(number);
    if (noun == nullptr || !IsPresent(number) || !capable(number)) continue;
    any = true;
    const std::string name = noun->Name.str();
    handle(name);
  }
  return any;
}

}  // namespace plyx

/*
 * Runs a handler over the chosen nouns by rewriting the parsed sentence for each one; choosing by
 * record is a thin layer over choosing by number.
 */
#include "verbs/every_noun.h"

#include <string>

#include "database/record_ranges.h"
#include "database/world.h"
#include "parser/sentence.h"

namespace plyx {

bool ForEachChosenNumber(const std::function<bool(int16 noun)>& chosen,
                         const std::function<void(std::string_view name)>& handle) {
  bool any = false;
  for (int16 number : Nouns()) {
    const NounRecord* noun = NounAt(number);
    if (noun == nullptr || !chosen(number)) continue;
    any = true;
    SentenceState& s = Sentence();
    // These fields are not put back after the loop, so the last chosen noun stays in the sentence
    // unless the handler changes it.
    s.ParsedNounNumber = number;
    s.ParsedAdjective = noun->Adjective;
    s.ParsedNoun = noun->Name;
    const std::string name = noun->Name.str();  // the handler may change the sentence
    handle(name);
  }
  return any;
}

bool ForEachChosenNoun(const std::function<bool(const NounRecord&)>& chosen,
                       const std::function<void(std::string_view name)>& handle) {
  // NounAt(n) is not null here, because the loop tests the record before it calls `chosen`.
  return ForEachChosenNumber([&chosen](int16 n) { return chosen(*NounAt(n)); }, handle);
}

}  // namespace plyx

#include "verbs/every_noun.h"

#include <string>

#include "database/world.h"
#include "parser/sentence.h"

namespace plyx {

bool ForEachChosenNoun(const std::function<bool(const NounRecord&)>& chosen,
                       const std::function<void(std::string_view name)>& handle) {
  bool any = false;
  for (int n = 200; n <= State().MaxNoun; ++n) {
    const NounRecord* noun = NounAt(n);
    if (noun == nullptr || !chosen(*noun)) continue;
    any = true;
    SentenceState& s = Sentence();
    s.ParsedNounNumber = static_cast<int16>(n);
    s.ParsedAdjective = noun->Adjective;
    s.ParsedNoun = noun->Name;
    const std::string name = noun->Name.str();  // the handler may change the sentence
    handle(name);
  }
  return any;
}

}  // namespace plyx

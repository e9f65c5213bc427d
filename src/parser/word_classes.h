// What kind of word a typed word is: a noun, a creature, a preposition...
#pragma once
#include <span>
#include <string_view>

#include "database/int16.h"
#include "database/record_ranges.h"
#include "database/word_index.h"
#include "database/world.h"

namespace plyx {

// Does noun or creature `thing` answer to `word` (its synonyms when it has
// them, else its name)?
bool NameMatches(int thing, std::string_view word);

// Calls visit(thing) for every noun, then every creature, in ascending
// order, that answers to `word`, until visit gives false: from the word
// index when it can answer, else by looking at every record.
template <typename Visit>
void ForEachThingNamed(std::string_view word, Visit visit) {
  std::span<const int16> named;
  if (IndexedThingsNamed(word, named)) {
    for (int16 thing : named)
      if (!visit(static_cast<int>(thing))) return;
    return;
  }
  for (int16 n : Nouns())
    if (NameMatches(n, word) && !visit(n)) return;
  for (int16 c : Creatures())
    if (NameMatches(c, word) && !visit(c)) return;
}
// A whole number, a word some noun answers to, or a special noun word.
bool IsNounWord(std::string_view word);
bool IsCreatureWord(std::string_view word);
bool IsNounOrCreature(std::string_view word);
bool IsPreposition(std::string_view word);
// UNLOCK, LOCK, ASK, TELL, PUT and FIRE.
bool NeedsPrepositionObject(std::string_view verb);
// IT, THEM, HIM and HER.
bool IsPronoun(std::string_view word);

}  // namespace plyx

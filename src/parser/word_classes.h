// What kind of word a typed word is: a noun, a creature, a preposition...
#pragma once
#include <string_view>

namespace plyx {

// Does noun or creature `thing` answer to `word` (its synonyms when it has
// them, else its name)?
bool NameMatches(int thing, std::string_view word);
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

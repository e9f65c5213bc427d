// Which nouns, creatures and verbs a word names, worked out once when the
// game is loaded: a thing answers to its name, or, when it has synonyms, to each
// word that stands between blanks in them. The things of a word are kept in
// search order (nouns, then creatures, each ascending), so that the first
// that fits is the one a scan over every record finds.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "database/int16.h"

namespace plyx {

// Builds the index from the records of the loaded game (the loader calls
// it; names and synonyms never change in play).
void BuildWordIndex();
// Forgets the index (a new world): lookups scan again until it is built.
void ForgetWordIndex();

// The things that `word` names, in search order; false when the index
// cannot answer (none is built, or the word is empty or holds a blank) and
// the caller has to look at every record.
bool IndexedThingsNamed(std::string_view word, std::span<const int16>& things);

// The highest verb (1 to the last verb) whose synonyms hold the word
// between blanks, 0 when none does; false when the index cannot answer,
// as above.
bool IndexedVerbSynonym(std::string_view word, int& verb);

}  // namespace plyx

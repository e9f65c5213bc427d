// From a typed line to words the analyser can judge: the whole-line
// rewriting, and the first word turned into a verb the game knows.
#pragma once
#include <string>
#include <string_view>

#include "database/text.h"
#include "parser/word_list.h"

namespace plyx {

// Punctuation to AND, compound prepositions to single ones, runs of
// blanks to one blank.
void NormaliseLine(std::string& line);
void NormaliseLine(LineText& line);

// Rewrites slot 1 (with a particle in slot 2) into a verb through the
// abbreviations, the phrase table, the game's verb synonyms and the current
// room's local synonyms; sets TypedVerb and VerbKnown.
void NormaliseVerb(WordList& list);

bool IsVerb(std::string_view word);
// The twelve directions and SPECIAL.
bool IsDirectionVerb(std::string_view word);

}  // namespace plyx

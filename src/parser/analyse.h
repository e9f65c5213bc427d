// One simple command analysed into the sentence: verb, noun, preposition
// and object, with the noun and the object resolved to things.
#pragma once
#include <string_view>

#include "database/text.h"
#include "parser/word_list.h"

namespace plyx {

// Joins an adjective at `slot` to the noun after it when some noun or
// creature carries exactly that adjective; returns the adjective found
// (empty when none).
ShortText MergeAdjective(WordList& list, int slot);

// A preposition and the noun after it, taken from `text`; false (and
// StopLine set) when either is missing.
bool FindPrepositionObject(std::string_view text, ShortText& preposition, ShortText& object);

// Sets the sentence from one simple command, or writes why it cannot and
// sets StopLine. Reads SeveralCommands, RestOfLine and PreviousVerb.
void AnalyseCommand(std::string_view text);

}  // namespace plyx

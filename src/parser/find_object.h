// From a typed word to the thing it names, and the "Which" question when
// several things present share the name.
#pragma once
#include <string_view>

#include "database/int16.h"

namespace plyx {

// The noun or creature that `word` names under the required adjective
// (Sentence().ParsedAdjective); 0 when none. Sets Ambiguous and the
// candidates when several present things fit.
int16 FindObject(std::string_view word);
// The creature that `word` names, or 0.
int16 CreatureNamed(std::string_view word);

enum class WhichWord { Noun, Object };
// Asks which candidate is meant and sets ParsedNounNumber or
// ParsedObjectNumber, or writes the "be more specific" lines and sets
// StopLine.
void AskWhich(WhichWord which);

// Takes a leading addressee (a creature's word, ANYBODY, EVERYONE ...) off
// the typed line and sets AddresseeNumber and AddresseeName.
void FindAddressee(std::string& line);

}  // namespace plyx

// The creature that ATTACK, FIRE and THROW aim at.
#pragma once
#include <string_view>

#include "database/int16.h"

namespace plyx {

// The creature that `word` names, or 0. A word that some creature answers
// to but that settles on no creature (a thing of the same name comes
// first) counts as naming none.
int16 TargetCreature(std::string_view word);

}  // namespace plyx

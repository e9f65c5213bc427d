// The conditions that read one field of a noun or creature record.
#pragma once
#include "database/int16.h"

namespace plyx {

// ThingOn..ThingMovable: a boolean field of thing `thing` (Follows of a
// creature for ThingFollows, the others of a noun); false when the number
// names no such record.
bool ThingField(int token, int16 thing);
// NounOn..NounWeightBelow: a field of the sentence's noun `noun`, the numeric ones
// compared with `value`; false when `noun` is no noun.
bool NounField(int token, int16 noun, int16 value);

}  // namespace plyx

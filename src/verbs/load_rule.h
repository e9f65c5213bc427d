// The load rule of taking and wearing: one thing may weigh and measure at
// most 100, and the carried load (what is in the hands and inside the
// containers there, not what is worn) at most 100 in all. Every limit is
// inclusive.
#pragma once
#include "database/records.h"

namespace plyx {

enum class LoadVerdict { Fits, ThingTooHeavy, ThingTooBulky, LoadTooHeavy, LoadTooBulky };

// Judges taking `noun` on top of the present load, tested in that order.
LoadVerdict JudgeLoad(const NounRecord& noun);

}  // namespace plyx

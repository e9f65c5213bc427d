/*
 * Compares a thing, then the load with it added, against one limit and returns the first breach.
 */
#include "verbs/load_rule.h"

#include "database/queries.h"

namespace plyx {

namespace {
constexpr int16 kLimit = 100;
}

LoadVerdict JudgeLoad(const NounRecord& noun) {
  if (noun.Weight > kLimit) return LoadVerdict::ThingTooHeavy;
  if (noun.Size > kLimit) return LoadVerdict::ThingTooBulky;
  // A load of 70 takes a thing of 30 but not one of 31, since exactly 100 still passes.
  if (Add16(CarriedWeight(), noun.Weight) > kLimit) return LoadVerdict::LoadTooHeavy;
  if (Add16(CarriedSize(), noun.Size) > kLimit) return LoadVerdict::LoadTooBulky;
  return LoadVerdict::Fits;
}

}  // namespace plyx

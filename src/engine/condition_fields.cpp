/*
 * Answers the yes-or-no field conditions by turning the token into an offset for BooleanField, so
 * two token ranges share one switch. A missing record answers false before a field is read.
 */
#include "engine/condition_fields.h"

#include "database/world.h"

namespace plyx {
namespace {

// The boolean fields in the order of tokens 21..31 (23 is the creature's
// Follows) and 39..48, which skip Follows.
bool BooleanField(const NounRecord& n, int offset) {
  switch (offset) {
    case 0: return n.IsOn;
    case 1: return !n.IsOn;
    case 3: return n.IsOpen;
    case 4: return !n.IsOpen;
    case 5: return n.IsLocked;
    case 6: return !n.IsLocked;
    case 7: return n.Edible;
    case 8: return n.Drinkable;
    case 9: return n.Poisonous;
    case 10: return n.Movable;
  }
  // Offset 2 has no case and ends here; ThingField deals with 23 before it computes an offset.
  return false;
}

}  // namespace

bool ThingField(int token, int16 thing) {
  if (token == 23) {
    const CreatureRecord* creature = CreatureAt(thing);
    return creature && creature->Follows;
  }
  const NounRecord* noun = NounAt(thing);
  return noun && BooleanField(*noun, token - 21);
}

bool NounField(int token, int16 number, int16 value) {
  const NounRecord* noun = NounAt(number);
  if (!noun) return false;
  switch (token) {
    case 49: return noun->Points == value;
    case 50: return noun->Points > value;
    case 51: return noun->Points < value;
    case 52: return noun->Weight == value;
    case 53: return noun->Weight > value;
    case 54: return noun->Weight < value;
  }
  // 39..48 are 21, 22 and 24..31 without Follows.
  const int offset = token - 39;
  // Token 40 gives offset 1 and keeps it, not IsOn; token 41 gives 2, which becomes 3, IsOpen.
  return BooleanField(*noun, offset < 2 ? offset : offset + 1);
}

}  // namespace plyx

#include "engine/condition_fields.h"

#include "database/world.h"
#include "engine/token_table.h"

namespace plyx {
namespace {

// The boolean field a Thing... or Noun... condition reads; each field is
// asked by a pair of tokens, one about a thing given as a parameter and
// one about the sentence's noun.
// clang-format off
bool BooleanField(const NounRecord& n, Token token) {
  switch (token) {
    case Token::ThingOn: case Token::NounOn: return n.IsOn;
    case Token::ThingOff: case Token::NounOff: return !n.IsOn;
    case Token::ThingOpen: case Token::NounOpen: return n.IsOpen;
    case Token::ThingClosed: case Token::NounClosed: return !n.IsOpen;
    case Token::ThingLocked: case Token::NounLocked: return n.IsLocked;
    case Token::ThingUnlocked: case Token::NounUnlocked: return !n.IsLocked;
    case Token::ThingEdible: case Token::NounEdible: return n.Edible;
    case Token::ThingDrinkable: case Token::NounDrinkable: return n.Drinkable;
    case Token::ThingPoisonous: case Token::NounPoisonous: return n.Poisonous;
    case Token::ThingMovable: case Token::NounMovable: return n.Movable;
    default: return false;
  }
}
// clang-format on

}  // namespace

bool ThingField(int token, int16 thing) {
  if (static_cast<Token>(token) == Token::ThingFollows) {
    const CreatureRecord* creature = CreatureAt(thing);
    return creature && creature->Follows;
  }
  const NounRecord* noun = NounAt(thing);
  return noun && BooleanField(*noun, static_cast<Token>(token));
}

bool NounField(int token, int16 number, int16 value) {
  const NounRecord* noun = NounAt(number);
  if (!noun) return false;
  switch (static_cast<Token>(token)) {
    case Token::NounPointsIs: return noun->Points == value;
    case Token::NounPointsAbove: return noun->Points > value;
    case Token::NounPointsBelow: return noun->Points < value;
    case Token::NounWeightIs: return noun->Weight == value;
    case Token::NounWeightAbove: return noun->Weight > value;
    case Token::NounWeightBelow: return noun->Weight < value;
    default: return BooleanField(*noun, static_cast<Token>(token));
  }
}

}  // namespace plyx

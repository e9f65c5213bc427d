/*
 * Checks that a word can name a creature before looking up its number.
 */
#include "verbs/combat_target.h"

#include "database/world.h"
#include "parser/find_object.h"
#include "parser/word_classes.h"

namespace plyx {

int16 TargetCreature(std::string_view word) {
  if (!IsCreatureWord(word)) return 0;
  return CreatureNamed(word);
}

}  // namespace plyx

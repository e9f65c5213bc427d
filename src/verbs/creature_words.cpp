/*
 * Turns a creature record into message words by using its gender as an index shared by five
 * parallel tables.
 */
#include "verbs/creature_words.h"

#include "database/text.h"
#include "database/world.h"

namespace plyx {

std::size_t GenderIndex(const CreatureRecord& creature) {
  // A gender of 3, for instance, becomes 0, because WordsOf indexes its tables without another
  // check.
  return creature.Gender <= 2 ? creature.Gender : 0;
}

CreatureWords WordsOf(const CreatureRecord& creature) {
  const std::size_t g = GenderIndex(creature);
  const GameTables& t = Tables();
  return {t.SubjectPronounCap[g].str(), t.SubjectPronoun[g].str(), t.ObjectPronoun[g].str(),
          t.AngryVerb1[g].str(), t.AngryVerb2[g].str()};
}

std::string LowerName(const CreatureRecord& creature) { return Lowered(creature.Name.view()); }

}  // namespace plyx

// The words a creature's messages are made of: its pronouns and its angry
// verbs by gender, and its name.
#pragma once
#include <cstddef>
#include <string>

#include "database/int16.h"
#include "database/records.h"

namespace plyx {

// The creature's gender as an index into the pronoun tables: 0 a beast, 1
// female, 2 male. A value from the game file outside the tables is read as
// a beast's.
std::size_t GenderIndex(const CreatureRecord& creature);

struct CreatureWords {
  std::string Cap;     // "It", "She", "He"
  std::string Subj;    // "it", "she", "he"
  std::string Obj;     // "it", "her", "him"
  std::string Angry1;  // "snarls", "scowls", "snears"
  std::string Angry2;  // "roars", "screams", "yells"
};

CreatureWords WordsOf(const CreatureRecord& creature);

// The creature's Name in lower case.
std::string LowerName(const CreatureRecord& creature);

}  // namespace plyx

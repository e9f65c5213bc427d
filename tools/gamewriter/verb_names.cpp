/*
 * Scans the fixed verb names in order and returns the first match's index, or -1.
 */
#include <string>

#include "database/verb_table.h"
#include "database/world.h"
#include "game_model.h"

namespace plyx::gamewriter {

int VerbNumberOf(const std::string& word) {
  for (int i = 0; i < kVerbCount; ++i)
    if (word == FixedVerbName(i)) return i;
  return -1;
}

}  // namespace plyx::gamewriter

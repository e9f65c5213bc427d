/*
 * Names the verbs by number and finds a number by name. InitVerbTable copies the names from
 * FixedVerbName into the shared game tables, which VerbIndex then searches. FixedVerbName itself
 * reads no game tables, so it works before they are filled.
 */
#include "database/verb_table.h"

#include <array>
#include <string>

#include "database/word_index.h"
#include "database/world.h"

namespace plyx {
namespace {

// The position is the verb number. The diagonals do not follow the order of Direction: SOUTHEAST
// is 5 here, while 5 - 1 is kNorthEast there. A name too few would still compile and leave the
// last entry empty.
constexpr std::array<std::string_view, kVerbFirstDummy> kBuiltInVerbs = {
    "ANY",        "NORTH",     "SOUTH",     "EAST",       "WEST",
    "SOUTHEAST",  "SOUTHWEST", "NORTHEAST", "NORTHWEST",  "UP",
    "DOWN",       "ENTER",     "EXIT",      "SPECIAL",    "THROW",
    "OPEN",       "CLOSE",     "LOCK",      "UNLOCK",     "LOOK",
    "EXAMINE",    "CHANGE_LOCATIONS",       "READ",       "EAT",
    "DRINK",      "SCORE",     "ATTACK",    "WAIT",       "YELL",
    "PUT",        "QUIT",      "TELL",      "INVENTORY",  "GET",
    "ASK",        "TURN",      "PUSH",      "PULL",       "PLAY",
    "LIST",       "SHOW",      "DROP",      "LIST_EXITS", "BRIEF",
    "VERBOSE",    "SAVE",      "RESTORE",   "LIGHT",      "EXTINGUISH",
    "FIRE",       "HELP",      "WEAR",      "REMOVE",     "SCRIPT",
    "UNSCRIPT",   "MAGIC_WORD",
};

// The fifty game-definable verbs come in two interleaved halves:
// 56 + 2k is DUMMY_VERB(k + 1), 57 + 2k is DUMMY_VERB(k + 26).
std::string DummyVerbName(int number) { return "DUMMY_VERB" + std::to_string(number); }

}  // namespace

void InitVerbTable() {
  GameTables& tables = Tables();
  for (int i = 0; i < kVerbCount; ++i) {
    tables.VerbNames[i] = "none";
    tables.VerbSynonyms[i] = "none";
  }
  for (int i = 0; i < kVerbCount; ++i) tables.VerbNames[i] = FixedVerbName(i);
  tables.LastVerb = kLastVerb;
  // The index answered for the synonyms just forgotten.
  ForgetWordIndex();
}

std::string FixedVerbName(int index) {
  if (index < 0 || index >= kVerbCount) return "none";
  if (index < kVerbFirstDummy) return std::string(kBuiltInVerbs[index]);
  int k = (index - kVerbFirstDummy) / 2;
  // 56 gives k = 0 and DUMMY_VERB1, 57 gives DUMMY_VERB26, and 105 gives k = 24 and DUMMY_VERB50.
  return DummyVerbName((index - kVerbFirstDummy) % 2 == 0 ? k + 1 : k + 26);
}

int16 VerbIndex(std::string_view word) {
  const GameTables& tables = Tables();
  // The comparison is exact, case included, and the second bound keeps the search inside the table
  // whatever LastVerb holds.
  for (int i = 0; i <= tables.LastVerb && i < kVerbCount; ++i)
    if (tables.VerbNames[i] == word) return static_cast<int16>(i);
  return 0;
}

}  // namespace plyx

#include <string>

#include "game_model.h"

namespace plyx::gamewriter {
namespace {

// The fixed verb names of the interpreter, by verb number.
constexpr const char* kBuiltInVerbs[] = {
    "ANY",       "NORTH",     "SOUTH",     "EAST",       "WEST",      "SOUTHEAST",
    "SOUTHWEST", "NORTHEAST", "NORTHWEST", "UP",         "DOWN",      "ENTER",
    "EXIT",      "SPECIAL",   "THROW",     "OPEN",       "CLOSE",     "LOCK",
    "UNLOCK",    "LOOK",      "EXAMINE",   "CHANGE_LOCATIONS",        "READ",
    "EAT",       "DRINK",     "SCORE",     "ATTACK",     "WAIT",      "YELL",
    "PUT",       "QUIT",      "TELL",      "INVENTORY",  "GET",       "ASK",
    "TURN",      "PUSH",      "PULL",      "PLAY",       "LIST",      "SHOW",
    "DROP",      "LIST_EXITS", "BRIEF",    "VERBOSE",    "SAVE",      "RESTORE",
    "LIGHT",     "EXTINGUISH", "FIRE",     "HELP",       "WEAR",      "REMOVE",
    "SCRIPT",    "UNSCRIPT",  "MAGIC_WORD"};
static_assert(sizeof(kBuiltInVerbs) / sizeof(kBuiltInVerbs[0]) == 56);

}  // namespace

int VerbNumberOf(const std::string& word) {
  for (int i = 0; i < 56; ++i)
    if (word == kBuiltInVerbs[i]) return i;
  // The game's own verbs, interleaved: 56 + 2k is DUMMY_VERB(k+1), 57 + 2k
  // is DUMMY_VERB(k+26).
  for (int k = 0; k < 25; ++k) {
    if (word == "DUMMY_VERB" + std::to_string(k + 1)) return 56 + 2 * k;
    if (word == "DUMMY_VERB" + std::to_string(k + 26)) return 57 + 2 * k;
  }
  return -1;
}

}  // namespace plyx::gamewriter

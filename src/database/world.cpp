#include "database/world.h"

#include "database/change_journal.h"
#include "database/word_index.h"

namespace plyx {

namespace detail {
WorldState g_state;
GameTables g_tables;
}  // namespace detail

void ResetWorld() {
  // Both point into the records that are about to go.
  ForgetChanges();
  ForgetWordIndex();
  detail::g_state = WorldState{};
  detail::g_tables = GameTables{};
}

bool IsThing(int n) { return IsNoun(n) || IsCreature(n); }
bool IsPlace(int n) { return n == kNowhere || n == kCarried || n == kWorn || IsRoom(n) || IsThing(n); }

CommandRecord* CommandAt(int k) {
  GameTables& t = detail::g_tables;
  if (k < 1 || k > static_cast<int>(t.Commands.size())) return nullptr;
  return &t.Commands[k - 1];
}

}  // namespace plyx

#include "database/world.h"

namespace plyx {
namespace {
WorldState g_state;
GameTables g_tables;
}  // namespace

WorldState& State() { return g_state; }
GameTables& Tables() { return g_tables; }

void ResetWorld() {
  g_state = WorldState{};
  g_tables = GameTables{};
}

bool IsRoom(int n) { return n >= 2 && n <= g_state.MaxRoom && n <= kMaxRoomLimit; }
bool IsNoun(int n) { return n >= 200 && n <= g_state.MaxNoun && n <= kMaxNounLimit; }
bool IsCreature(int n) {
  return n >= 300 && n <= g_state.MaxCreature && n <= kMaxCreatureLimit;
}

bool IsThing(int n) { return IsNoun(n) || IsCreature(n); }
bool IsPlace(int n) { return n == kNowhere || n == kCarried || n == kWorn || IsRoom(n) || IsThing(n); }

RoomRecord* RoomAt(int n) { return IsRoom(n) ? g_tables.Rooms[n].get() : nullptr; }
NounRecord* NounAt(int n) { return IsNoun(n) ? g_tables.Nouns[n].get() : nullptr; }
CreatureRecord* CreatureAt(int n) {
  return IsCreature(n) ? g_tables.Creatures[n].get() : nullptr;
}
CommandRecord* CommandAt(int k) {
  if (k < 1 || k > static_cast<int>(g_tables.Commands.size())) return nullptr;
  return &g_tables.Commands[k - 1];
}

}  // namespace plyx

/*
 * Turns an index into a pointer to the live flag, counter or variable, so a write through it
 * changes the game state. The caller must test for nullptr.
 */
#include "engine/variables.h"

#include "database/world.h"

namespace plyx {
namespace {

template <typename Table>
auto* EntryAt(Table& table, int16 index) {
  // An index equal to the table's size is already outside.
  return index >= 0 && static_cast<std::size_t>(index) < table.size() ? &table[index] : nullptr;
}

}  // namespace

bool* FlagAt(int16 index) { return EntryAt(State().Flags, index); }
int16* CounterAt(int16 index) { return EntryAt(State().Counters, index); }
int16* VariableAt(int16 index) { return EntryAt(State().Variables, index); }

}  // namespace plyx

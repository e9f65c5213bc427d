#include "engine/action_moves.h"

#include "database/change_journal.h"
#include "database/queries.h"
#include "database/random.h"
#include "database/record_ranges.h"
#include "database/records.h"
#include "database/world.h"
#include "engine/variables.h"

namespace plyx {

void MoveChecked(int16 thing, int16 dest) {
  if (!IsThing(thing) || !IsPlace(dest) || WouldContainItself(thing, dest)) return;
  MoveThing(thing, dest);
}

void GoToRoom(int16 room) {
  if (!IsRoom(room)) return;
  MoveFollowers(State().CurrentRoom, room);
  State().CurrentRoom = room;
}

void GoToRandomRoom(int16 low, int16 high) {
  // Only numbers that name rooms can be drawn, so the range shrinks to the
  // rooms before drawing; a range with no other room leaves the player be
  // instead of drawing for ever.
  const int16 current = State().CurrentRoom;
  const int16 first = low < 2 ? int16{2} : low;
  const int16 last = high > State().MaxRoom ? State().MaxRoom : high;
  bool another = false;
  for (int r = first; r <= last && !another; ++r) another = IsRoom(r) && r != current;
  if (!another) return;
  const auto span = static_cast<int16>(last - first + 1);  // at most 198
  int16 room = current;
  while (room == current || !IsRoom(room)) room = static_cast<int16>(first + Random(span));
  GoToRoom(room);
}

void GoToStoredRoom(int16 variable) {
  if (const int16* stored = VariableAt(variable)) GoToRoom(*stored);
}

void SendToStoredPlace(int16 thing, int16 variable) {
  if (const int16* stored = VariableAt(variable)) MoveChecked(thing, *stored);
}

void GetStoredThing(int16 variable) {
  if (const int16* stored = VariableAt(variable)) MoveChecked(*stored, kCarried);
}

void SendThingsAt(int16 from, int16 to, int minPoints) {
  if (!IsPlace(to)) return;
  for (int16 n : Nouns()) {
    const NounRecord* noun = NounAt(n);
    if (noun != nullptr && noun->Location == from && noun->Points > minPoints)
      MoveChecked(n, to);
  }
}

void SwapThings(int16 first, int16 second) {
  if (!IsThing(first) || !IsThing(second)) return;
  const int16 a = DirectLocation(first);
  const int16 b = DirectLocation(second);
  // Both moves or neither: checked on the world before the first, which
  // the first cannot change for the second in a world without loops.
  if (!IsPlace(a) || !IsPlace(b) || WouldContainItself(first, b) ||
      WouldContainItself(second, a))
    return;
  MoveThing(first, b);
  MoveThing(second, a);
}

void PutThingWith(int16 thing, int16 other) {
  if (IsThing(other)) MoveChecked(thing, DirectLocation(other));
}

void SetFollowing(int16 creature, bool follows) {
  if (CreatureRecord* record = CreatureAt(creature)) Change(record->Follows, follows);
}

void SendFollowers(int16 place) {
  if (IsPlace(place)) MoveFollowers(State().CurrentRoom, place);
}

}  // namespace plyx

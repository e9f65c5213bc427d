/*
 * Rewires one exit of the current room and the matching exit at its other end. Every check comes
 * before the first write, so a refused change leaves both rooms untouched.
 */
#include "engine/change_exit.h"

#include <string>

#include "console/game_output.h"
#include "database/change_journal.h"
#include "database/queries.h"
#include "database/records.h"
#include "database/world.h"

namespace plyx {

void ChangeExit(int16 direction, int16 target, bool trace) {
  if (direction < 1 || direction > kDirectionCount) return;
  RoomRecord* there = RoomAt(target);
  if (target != 0 && there == nullptr) return;
  RoomRecord* here = RoomAt(State().CurrentRoom);
  if (here == nullptr) return;

  // Directions count from 1 but Exits from 0, so direction 12 is Exits[11].
  const int d = direction - 1;
  const int o = OppositeDirection(static_cast<int16>(d));
  // Kept before the exit is overwritten, as closing needs it to find the room on the other side.
  const int16 linked = here->Exits[d];
  if (trace) {
    GameWriteLine("Direction   = " + std::to_string(d));
    GameWriteLine("Opposite    = " + std::to_string(o));
    GameWriteLine("Target Room = " + std::to_string(target));
    GameWriteLine("Linked Room = " + std::to_string(linked));
  }

  if (target == 0) {
    Change(here->Exits[d], 0);
    if (RoomRecord* before = RoomAt(linked)) Change(before->Exits[o], 0);
  } else {
    Change(here->Exits[d], target);
    Change(there->Exits[o], State().CurrentRoom);
  }
}

}  // namespace plyx

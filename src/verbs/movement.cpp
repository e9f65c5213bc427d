#include "verbs/movement.h"

#include <array>
#include <string>

#include "console/game_output.h"
#include "database/directions.h"
#include "database/queries.h"
#include "database/record_ranges.h"
#include "database/verb_table.h"
#include "database/world.h"
#include "descriptions/description_printer.h"
#include "verbs/room_view.h"

namespace plyx {
namespace {

// Exit values above this name the message (value - 1000) instead of a way.
constexpr int16 kMessageExitBase = 1000;

// The listing goes round the compass from north, then up, down, in, out.
struct ListedExit {
  Direction direction;
  std::string_view word;
};
constexpr std::array<ListedExit, kDirectionCount> kListingOrder = {{
    {kNorth, "north "}, {kNorthWest, "northwest "}, {kWest, "west "}, {kSouthWest, "southwest "},
    {kSouth, "south "}, {kSouthEast, "southeast "}, {kEast, "east "}, {kNorthEast, "northeast "},
    {kUp, "up "}, {kDown, "down "}, {kEnter, "enter "}, {kExit, "exit "},
}};

// The exit value of the current room for a movement verb; SPECIAL and
// anything else has none.
int16 ExitValue(std::string_view direction) {
  const RoomRecord* room = RoomAt(State().CurrentRoom);
  if (!room) return 0;
  for (int d = 0; d < kDirectionCount; ++d)
    if (kDirectionNames[d] == direction) return room->Exits[d];
  return 0;
}

// The highest-numbered hostile creature in the current room; 0 when none.
int16 Blocker() {
  int16 blocker = 0;
  for (int16 c : Creatures()) {
    const CreatureRecord* creature = CreatureAt(c);
    if (creature && creature->Location == State().CurrentRoom && creature->Hostile) blocker = c;
  }
  return blocker;
}

}  // namespace

bool IsMovementVerb(std::string_view verb) {
  const int16 index = VerbIndex(verb);
  return index >= kVerbNorth && index <= kVerbSpecial;
}

void DoMove(std::string_view direction) {
  WorldState& state = State();
  const int16 to = ExitValue(direction);
  if (to > kMessageExitBase) {
    ShowDescription(TextKind::Message, to - kMessageExitBase);
    return;
  }
  if (!IsRoom(to)) {
    if (direction == "ENTER")
      GameWriteLine("There's nothing to enter here!");
    else if (direction == "EXIT")
      GameWriteLine("Exiting doesn't seem appropriate just now.");
    else
      GameWriteLine("I can't go " + Lowered(direction) + " from here!");
    return;
  }
  const int16 blocker = Blocker();
  if (blocker != 0 && RoomIsLit()) {
    GameWriteLine("The " + Lowered(CreatureAt(blocker)->Name.view()) +
                  " blocks my way and will not let me leave!");
    return;
  }
  MoveFollowers(state.CurrentRoom, to);
  state.CurrentRoom = to;
}

void ListExits() {
  WorldState& state = State();
  if (!RoomIsLit()) {
    GameWriteLine("It's too dark to see any exits!");
  } else {
    GameWrite("Obvious directions: ");
    const RoomRecord* room = RoomAt(state.CurrentRoom);
    bool any = false;
    for (const ListedExit& exit : kListingOrder) {
      if (room && IsRoom(room->Exits[exit.direction])) {
        GameWrite(exit.word);
        any = true;
      }
    }
    if (any) {
      // The closing blank on its own, so the line keeps it.
      GameWrite(" ");
      GameWriteLine();
    } else {
      GameWriteLine("... none");
      GameWriteLine(" ");
    }
  }
  state.LinesSincePause = Add16(state.LinesSincePause, 1);
}

}  // namespace plyx

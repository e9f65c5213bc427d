/*
 * Chooses how much of the current room to print at the end of a turn, then records the room as
 * described and seen. The light rule is asked first; in a lit room the verb, a change of room
 * since the last description and the verbose mode choose between the full text, a header with the
 * contents, and nothing.
 */
#include "verbs/room_view.h"

#include <string>

#include "console/game_output.h"
#include "database/change_journal.h"
#include "database/queries.h"
#include "database/record_ranges.h"
#include "database/session_state.h"
#include "database/verb_table.h"
#include "database/world.h"
#include "descriptions/description_printer.h"
#include "parser/listing.h"
#include "parser/sentence.h"
#include "verbs/movement.h"

namespace plyx {

namespace {

// A current room that names no record reads as an empty, lit room that is
// never marked.
const RoomRecord& CurrentRoomRecord() {
  // Static, so the reference handed back stays valid after the call.
  static const RoomRecord kNoRoom{};
  const RoomRecord* room = RoomAt(State().CurrentRoom);
  return room ? *room : kNoRoom;
}

// A thing gives light from the room or the hands; one that resolves to being worn does not.
bool ReachesLight(int16 thing) {
  const int16 at = ResolveLocation(thing);
  return at == State().CurrentRoom || at == kCarried;
}

void WriteHeader(const RoomRecord& room) {
  GameWriteLine("<< " + room.Name.str() + " >>");
}

void ListRoomContents() {
  ListNounsAt(State().CurrentRoom, 1);
  ListCreaturesAt(State().CurrentRoom);
}

}  // namespace

bool RoomIsLit() {
  // Zero or less means lit by itself. With 1, the loop below needs a light source that is switched
  // on and within reach.
  const int16 light = CurrentRoomRecord().Light;
  if (light <= 0) return true;
  // Any number above 1 names the one thing that lights the room, on or off.
  if (light > 1) return ReachesLight(light);
  for (int16 n : Nouns()) {
    const NounRecord* noun = NounAt(n);
    if (noun && noun->IsOn && noun->LightSource && ReachesLight(n)) return true;
  }
  return false;
}

void DescribeRoom() {
  WorldState& state = State();
  const RoomRecord& room = CurrentRoomRecord();
  const bool moved = state.CurrentRoom != state.LastDescribedRoom;
  // Must be read before Seen is set below. It is renewed only on a move, so it keeps its value
  // through later turns in the same room.
  if (moved) Session().FirstVisit = !room.Seen;

  if (!RoomIsLit()) {
    GameWriteLine(room.Light == 1 ? "It's pitch black. I see nothing, not even my hands."
                                  : "For some reason, I can't see anything here.");
  } else {
    const ShortText& verb = Sentence().ParsedVerb;
    const bool looking = verb == "L" || verb == "LOOK";
    // Other verbs print nothing in a lit room unless the player has moved. Walking back into a
    // seen room gives the brief form, or the full one in verbose mode.
    if (moved || looking || IsMovementVerb(verb)) {
      if (looking || Session().FirstVisit || (moved && state.Verbose)) {
        if (ScriptingOn()) WriteHeader(room);
        state.LinesSincePause = Add16(state.LinesSincePause, 2);
        ShowDescription(TextKind::RoomDescription, state.CurrentRoom);
        ListRoomContents();
      } else if ((moved || room.Seen) && !state.Verbose) {
        WriteHeader(room);
        state.LinesSincePause = Add16(state.LinesSincePause, 2);
        ListRoomContents();
      }
    }
  }

  // Done in a dark room too, so lighting it afterwards does not count as entering it.
  state.LastDescribedRoom = state.CurrentRoom;
  if (RoomRecord* here = RoomAt(state.CurrentRoom)) Change(here->Seen, true);
}

}  // namespace plyx

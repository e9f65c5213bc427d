/*
 * Turns the database's records into plain values that the library can hand out, with the game's
 * bytes converted to UTF-8. WorldStatus reports the player's surroundings, WorldNow the whole
 * world; both walk the record numbers, skip the numbers without a record and build each entry
 * through the same small helpers. Both read the live world state, so they belong between lines,
 * while the game is waiting.
 */
#include "api/game_status.h"

#include <array>

#include "database/queries.h"
#include "database/records.h"
#include "database/score.h"
#include "database/text.h"
#include "database/world.h"
#include "platform/cp437.h"
#include "database/directions.h"

namespace plyx::api {
namespace {

// Indexed by the value of Waiting, so the order must follow the enum: YesNo is 2 and gives
// "yes_no". A new enumerator needs its name at the same place.
constexpr std::array<std::string_view, 6> kWaitingNames = {"command", "return", "yes_no",
                                                            "number",  "question", "ended"};
// Follows the order of Ending in the same way: EndingRoom is 4 and gives "ending_room".
constexpr std::array<std::string_view, 6> kEndingNames = {"none", "won", "died", "quit",
                                                           "ending_room", "end_of_input"};

// A number without a record gives an empty name rather than a failure.
Thing NounThing(int n) {
  const NounRecord* noun = NounAt(n);
  return {n, noun ? Utf8Of(Lowered(noun->Name.view())) : std::string(), Utf8Of(AdjectiveOf(static_cast<int16>(n)))};
}

Thing CreatureThing(int n) {
  const CreatureRecord* creature = CreatureAt(n);
  return {n, creature ? Utf8Of(Lowered(creature->Name.view())) : std::string(), Utf8Of(AdjectiveOf(static_cast<int16>(n)))};
}

Thing RoomThing(int n) {
  const RoomRecord* room = RoomAt(n);
  return {n, room ? Utf8Of(room->Name.view()) : std::string(), {}};
}

}  // namespace

// A byte above 127 can become two or three bytes, so the result may be longer than the input.
std::string Utf8Of(std::string_view bytes) {
  std::string text;
  for (char c : bytes) AppendUtf8(text, Cp437ToUnicode(static_cast<std::uint8_t>(c)));
  return text;
}

std::string_view NameOf(Waiting waiting) { return kWaitingNames[static_cast<std::size_t>(waiting)]; }
std::string_view NameOf(Ending ending) { return kEndingNames[static_cast<std::size_t>(ending)]; }

Status WorldStatus() {
  const WorldState& state = State();
  Status status;
  status.room = state.CurrentRoom;
  status.roomName = RoomThing(state.CurrentRoom).name;
  status.score = CurrentScore();
  status.possibleScore = PossibleScore();
  status.moves = state.MoveCount;
  for (int n = 200; n <= state.MaxNoun; ++n) {
    if (!NounAt(n)) continue;
    // Only the direct location counts: a noun whose location is another noun or a creature falls
    // into none of the three lists.
    const int16 where = DirectLocation(static_cast<int16>(n));
    if (where == kCarried) status.carried.push_back(NounThing(n));
    else if (where == kWorn) status.worn.push_back(NounThing(n));
    else if (where == state.CurrentRoom) status.things.push_back(NounThing(n));
  }
  for (int c = 300; c <= state.MaxCreature; ++c)
    if (CreatureAt(c) && DirectLocation(static_cast<int16>(c)) == state.CurrentRoom)
      status.creatures.push_back(CreatureThing(c));
  return status;
}

World WorldNow() {
  const WorldState& state = State();
  World world;
  for (int r = 2; r <= state.MaxRoom; ++r) {
    const RoomRecord* room = RoomAt(r);
    if (!room) continue;
    // Unseen rooms are listed too, with seen false; their exits stay empty unless the player is
    // standing there.
    WorldRoom entry{RoomThing(r), room->Seen, {}};
    // A room's ways out are known once it has been seen or is here.
    if (room->Seen || r == state.CurrentRoom)
      for (int d = 0; d < kDirectionCount; ++d)
        if (IsRoom(room->Exits[static_cast<std::size_t>(d)]))
          entry.exits.emplace_back(Lowered(kDirectionNames[static_cast<std::size_t>(d)]), room->Exits[static_cast<std::size_t>(d)]);
    world.rooms.push_back(std::move(entry));
  }
  for (int n = 200; n <= state.MaxNoun; ++n)
    if (NounAt(n)) world.nouns.push_back({NounThing(n), DirectLocation(static_cast<int16>(n))});
  for (int c = 300; c <= state.MaxCreature; ++c)
    if (CreatureAt(c)) world.creatures.push_back({CreatureThing(c), DirectLocation(static_cast<int16>(c))});
  return world;
}

}  // namespace plyx::api

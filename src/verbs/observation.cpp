/*
 * Each verb here ends in a stored description when its subject has one at hand, and in a stock
 * line otherwise. Examining reads the parsed noun and its number from the sentence state, so the
 * parser must have filled that in first; the word passed in serves the replies and the creature
 * lookup. The magic word asks the current room's record whether it works here and, if so, hands
 * over to the special move, which changes the current room.
 */
#include "verbs/observation.h"

#include <string>

#include "console/game_output.h"
#include "database/change_journal.h"
#include "database/queries.h"
#include "database/world.h"
#include "descriptions/description_printer.h"
#include "parser/find_object.h"
#include "parser/sentence.h"

namespace plyx {

void DoExamine(std::string_view word) {
  const SentenceState& sentence = Sentence();
  const WorldState& state = State();
  const int16 number = sentence.ParsedNounNumber;
  const std::string lower = Lowered(word);
  if (sentence.ParsedNoun == "ALL") {
    GameWriteLine("Not everything at once! Pick up one thing at a time!");
  } else if (sentence.ParsedNoun == "DOOR" && ResolveLocation(number) != state.CurrentRoom) {
    // Reached when the parsed DOOR does not resolve to the current room. A door that is a thing
    // lying here goes on to the noun branch and gets its own description.
    const RoomRecord* room = RoomAt(state.CurrentRoom);
    GameWriteLine(room && room->LockedDoor ? "It looks like a solid, locked door."
                                           : "The doors here all look pretty much like doors.");
  } else if (number == 0 || IsNoun(number)) {
    if (IsPresent(number))
      ShowDescription(TextKind::NounDescription, number);
    else
      GameWriteLine("I see no " + lower + " here.");
  } else {
    const CreatureRecord* creature = CreatureAt(CreatureNamed(word));
    if (creature && creature->Location == state.CurrentRoom)
      ShowDescription(TextKind::CreatureDescription, CreatureNamed(word));
    else
      GameWriteLine("The " + lower + " isn't here.");
  }
}

void DoHelp() {
  const int16 room = State().CurrentRoom;
  // The range test comes before the cast: a negative room number turned into size_t would index
  // far outside the table.
  if (IsRoom(room) && Tables().HelpOrNounDescription[static_cast<std::size_t>(room)].Start > 0)
    ShowDescription(TextKind::Help, room);
  else
    GameWriteLine("I think we're pretty much on our own here.");
}

void DoWait() { GameWriteLine("Time passes..."); }

void DoYell() {
  GameWriteLine(" ");
  GameWriteLine("YYYEEEEEEEEEEEEEEEEEEEEEHHHAAAA YIP-YIP-YIP-YYYAAAAAAAAAAHHH!!");
  GameWriteLine(" ");
  GameWriteLine("My voice echoes loudly through the area, and the volume of ");
  GameWriteLine("my voice causes the very ground to vibrate. I feel much ");
  GameWriteLine("better having let off some steam, but nothing has changed.");
  GameWriteLine(" ");
}

void DoMagicWord() {
  SentenceState& sentence = Sentence();
  // Written back to the sentence state, so the reply below quotes the word in upper case however
  // it was typed.
  sentence.TypedVerb = TrimmedUpper(sentence.TypedVerb.view());
  const RoomRecord* room = RoomAt(State().CurrentRoom);
  // A special room that is no room of the game leads nowhere: the word
  // then has no effect, rather than leaving the player outside the world.
  if (room && room->SpecialNoun == 0 && IsRoom(room->SpecialRoom)) {
    SpecialMove(room->SpecialRoom);
    return;
  }
  GameWriteLine("\"" + sentence.TypedVerb.str() +
                "\" is a great word, but it doesn't seems to have any effect here.");
}

void SpecialMove(int16 room) {
  // With no such room nothing is printed and nobody moves.
  RoomRecord* destination = RoomAt(room);
  if (!destination) return;
  if (Tables().RoomSpecial[static_cast<std::size_t>(room)].HasText()) ShowDescription(TextKind::Special, room);
  // Followers go first, while CurrentRoom still names the room being left; after the assignment
  // both arguments would be the same room.
  MoveFollowers(State().CurrentRoom, room);
  State().CurrentRoom = room;
  // Clearing Seen makes DescribeRoom count the arrival as a first visit, so a lit room gets its
  // full text even if the player was there before.
  Change(destination->Seen, false);
}

}  // namespace plyx

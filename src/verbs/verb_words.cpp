/*
 * Builds message fragments and answers questions about the current room for several verb handlers,
 * reading the parsed sentence and the game state afresh on each call. Nothing is stored or changed
 * here.
 */
#include "verbs/verb_words.h"

#include "database/queries.h"
#include "database/text.h"
#include "database/world.h"
#include "parser/sentence.h"

namespace plyx {

std::string TheWithAdjective(int16 thing, std::string_view lowerWord) {
  return "the " + AdjectiveOf(thing) + " " + std::string(lowerWord);
}

std::string TypedVerbWord() { return Sentence().TypedVerb.str(); }

bool RoomHasLockedDoor() {
  const RoomRecord* room = RoomAt(State().CurrentRoom);
  return room != nullptr && room->LockedDoor;
}

bool IsDoorWord(std::string_view word) {
  const std::string lower = Lowered(word);
  return lower == "door" || lower == "doors";
}

bool ParsedNounIsNotInRoom() {
  return ResolveLocation(Sentence().ParsedNounNumber) != State().CurrentRoom;
}

}  // namespace plyx

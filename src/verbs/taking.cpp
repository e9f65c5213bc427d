/*
 * Moves a thing into the player's hands once a series of refusals has been passed, and marks the
 * room as won if the thing calls for it. The form for everything sends the chosen names through
 * the same single take, so they meet the same tests and print their own answers.
 */
#include "verbs/taking.h"

#include <string>

#include "console/game_output.h"
#include "database/change_journal.h"
#include "database/queries.h"
#include "database/text.h"
#include "database/world.h"
#include "parser/find_object.h"
#include "verbs/creature_refusal.h"
#include "verbs/every_noun.h"
#include "verbs/load_rule.h"
#include "verbs/verb_words.h"

namespace plyx {

void DoGet(std::string_view word) {
  const int16 n = FindObject(word);
  const std::string w = Lowered(word);
  // Answered before the other tests, so this word gets a door reply whatever the lookup found.
  if (w == "door") {
    GameWriteLine(RoomHasLockedDoor() ? "The door won't budge." : "The doorway won't budge.");
    return;
  }
  if (IsCreature(n)) {
    RefuseCreature(n, w);
    return;
  }
  NounRecord* noun = NounAt(n);
  // Compares the direct location: a thing worn or inside a carried container is not yet in the
  // hands and goes on to the tests below.
  if (noun != nullptr && noun->Location == kCarried) {
    GameWriteLine("I already have " + TheWithAdjective(n, w) + "!");
    return;
  }
  if (noun == nullptr || !IsPresent(n)) {
    GameWriteLine(" ");
    GameWriteLine("Sorry, but there " + std::string(IsAreOf(n)) + " no " + w + " here to " +
                  TypedVerbWord() + ".");
    return;
  }
  if (!noun->Movable) {
    GameWriteLine("Sorry, but it's impossible to " + TypedVerbWord() + " the " + w + ".");
    return;
  }
  // Asked last, and before the move, so a verdict other than Fits leaves the thing in place.
  switch (JudgeLoad(*noun)) {
    case LoadVerdict::ThingTooHeavy:
      GameWriteLine("Too heavy! I'm not strong enough to carry the " + w + ".");
      return;
    case LoadVerdict::ThingTooBulky:
      GameWriteLine("The " + w + " " + std::string(IsAreOf(n)) + " far too bulky to carry.");
      return;
    case LoadVerdict::LoadTooHeavy:
      GameWriteLine("I'm not strong enough to carry my current load ");
      GameWriteLine("plus the " + w + ".");
      return;
    case LoadVerdict::LoadTooBulky:
      GameWriteLine("This load would be too bulky to manage if I took the " + w + ".");
      return;
    case LoadVerdict::Fits:
      break;
  }
  MoveThing(n, kCarried);
  GameWriteLine("I'm now carrying " + TheWithAdjective(n, w) + ".");
  if (noun->WinsWhenTaken) {
    // The win is recorded on the room the player stands in, not on the thing.
    if (RoomRecord* room = RoomAt(State().CurrentRoom)) Change(room->WinsGame, true);
  }
}

void DoGetAll() {
  const int16 here = State().CurrentRoom;
  // Things inside containers have another Location and are left out. The load grows with each
  // thing taken, so later ones may be refused.
  const bool any = ForEachChosenNoun(
      [here](const NounRecord& noun) { return noun.Location == here && noun.Movable; },
      [](std::string_view name) { DoGet(name); });
  if (!any) GameWriteLine("There is nothing here that can be taken!");
}

}  // namespace plyx

/*
 * Puts a thing on the body by the same pattern as taking: refusals first, then a single move to
 * kWorn. The thing may come straight from the room, as no earlier GET is required. DoWearAll
 * chooses the wearable things of the room and sends each name through DoWear, where each gets its
 * own answer and adds to the load that the next one is judged against.
 */
#include "verbs/wearing.h"

#include <string>

#include "console/game_output.h"
#include "database/queries.h"
#include "database/text.h"
#include "database/world.h"
#include "parser/find_object.h"
#include "verbs/creature_refusal.h"
#include "verbs/every_noun.h"
#include "verbs/load_rule.h"
#include "verbs/verb_words.h"

namespace plyx {

void DoWear(std::string_view word) {
  const int16 n = FindObject(word);
  const std::string w = Lowered(word);
  if (IsCreature(n)) {
    RefuseCreature(n, w);
    return;
  }
  NounRecord* noun = NounAt(n);
  // A worn thing is answered before the presence test, so it gets this message and not the one for
  // a missing thing.
  if (noun != nullptr && noun->Location == kWorn) {
    GameWriteLine("I am already wearing " + TheWithAdjective(n, w) + "!");
    return;
  }
  // The null test guards every later use of noun.
  if (noun == nullptr || !IsPresent(n)) {
    GameWriteLine(" ");
    GameWriteLine("Sorry, but there " + std::string(IsAreOf(n)) + " no " + w + " here to " +
                  TypedVerbWord() + ".");
    GameWriteLine(" ");
    return;
  }
  // Wearable is asked before Movable, so a fixed thing that is no garment is told that it can't be
  // worn.
  if (!noun->Wearable) {
    GameWriteLine("Sorry, but " + TheWithAdjective(n, w) + " can't be worn.");
    return;
  }
  if (!noun->Movable) {
    GameWriteLine("Sorry, but it is impossible to " + TypedVerbWord() + " the " + w + ".");
    return;
  }
  // A garment already in the hands is counted in the load and once more as
  // the thing to be worn, as the taking verbs have always judged it.
  switch (JudgeLoad(*noun)) {
    case LoadVerdict::ThingTooHeavy:
      GameWriteLine("Too heavy! I'm not strong enough to wear the " + w + ".");
      return;
    case LoadVerdict::ThingTooBulky:
      GameWriteLine("The " + w + " " + std::string(IsAreOf(n)) + " far too bulky to wear.");
      return;
    case LoadVerdict::LoadTooHeavy:
      GameWriteLine("I'm not strong enough to carry my current load ");
      GameWriteLine("plus the " + w + ".");
      return;
    case LoadVerdict::LoadTooBulky:
      GameWriteLine("My load would be too bulky to manage if I took the " + w + ".");
      return;
    case LoadVerdict::Fits:
      break;
  }
  // One move covers both starting points, the room and the hands, since the new location replaces
  // the old one.
  MoveThing(n, kWorn);
  GameWriteLine("I am now wearing " + TheWithAdjective(n, w) + ".");
}

// The filter does not ask for Movable, unlike the one in DoGetAll. A fixed garment is therefore
// chosen and then answered by DoWear as impossible.
void DoWearAll() {
  const int16 here = State().CurrentRoom;
  const bool any = ForEachChosenNoun(
      [here](const NounRecord& noun) { return noun.Location == here && noun.Wearable; },
      [](std::string_view name) { DoWear(name); });
  if (!any) GameWriteLine("There is nothing here that can be worn!");
}

}  // namespace plyx

// THROW: a thing in the hands or worn, at a creature or at a thing.
#include <string>

#include "console/game_output.h"
#include "database/change_journal.h"
#include "database/queries.h"
#include "database/text.h"
#include "database/world.h"
#include "parser/find_object.h"
#include "verbs/combat.h"
#include "verbs/combat_target.h"
#include "verbs/creature_words.h"
#include "verbs/dropping.h"
#include "verbs/verb_words.h"

namespace plyx {
namespace {

// Compares upper case, so it must get the preposition as typed into DoThrow and not the lowered
// copy used in messages.
bool IsThrowPreposition(std::string_view p) {
  return p == "INTO" || p == "INSIDE" || p == "IN" || p == "ACROSS" || p == "TO" || p == "AT";
}

bool InHandsOrWorn(int16 thing) {
  const int16 where = ResolveLocation(thing);
  return where == kCarried || where == kWorn;
}

// False for a number without a noun record, so a carried creature is not treated as a liquid.
bool IsDrinkable(int16 thing) {
  const NounRecord* noun = NounAt(thing);
  return noun != nullptr && noun->Drinkable;
}

// Decides in AtThing whether the thrown thing goes into the target or ends up beside it.
bool IsOpenNoun(int16 thing) {
  const NounRecord* noun = NounAt(thing);
  return noun != nullptr && noun->IsOpen;
}

// The moves of the outcomes go through MoveThing, which keeps every count
// right also for a creature that the game let the player carry.
void ToTheFloor(int16 thing) { MoveThing(thing, State().CurrentRoom); }
// A liquid evaporates.
void Gone(int16 thing) { MoveThing(thing, kNowhere); }

// Handles a throw at a creature: the thing must be in the hands or worn and the creature in the
// current room, or nothing changes. After that the outcome depends on hostility, on whether the
// thing is the killing weapon, and on whether it is a liquid.
void AtCreature(int16 t, CreatureRecord& creature, const std::string& x, const std::string& target,
                std::string_view preposition) {
  if (!InHandsOrWorn(t)) {
    GameWriteLine("I don't have the " + x + ".");
    return;
  }
  if (creature.Location != State().CurrentRoom) {
    GameWriteLine("Sorry, but there is no " + target + " here to " + TypedVerbWord() + " " +
                  Lowered(preposition) + ".");
    return;
  }
  const CreatureWords words = WordsOf(creature);
  // Killing takes precedence over being liquid. A drinkable thing that is the killing weapon kills
  // and drops to the floor instead of evaporating.
  const bool killing = t == creature.KillingWeapon;
  const bool liquid = IsDrinkable(t);
  const std::string sails = "The " + x + " sails through the air toward the " + target + ".";
  // Split off first because its text replaces both the flight line and the direct hit below. The
  // last branch is therefore left with solid things alone.
  if (!creature.Hostile && !killing && liquid) {
    GameWriteLine("The " + x + " sails through the air and splashes onto the " + target + ".");
    GameWriteLine("The " + target + " shakes off the " + x + ", which evaporates quickly.");
    GameWriteLine("The " + target + " seems quite puzzled by my actions, but still doesn't");
    GameWriteLine("seem hostile.");
    Gone(t);
    return;
  }
  GameWriteLine(sails);
  GameWriteLine("It's a direct hit!");
  if (creature.Hostile && killing) {
    GameWriteLine("The " + target + " " + words.Angry2 + " angrily and falls to the floor as");
    GameWriteLine(words.Subj + " takes one last, deep, parting breath.");
    // The thrown thing lands in the player's current room, not at the creature's location, so
    // removing the creature first does not affect where it falls.
    Change(creature.Location, kNowhere);
    ToTheFloor(t);
  } else if (creature.Hostile && liquid) {
    GameWriteLine("The " + x + " splashes against the " + target + " soaking " + words.Obj +
                  " and");
    GameWriteLine("clearly angering " + words.Obj + ". Although the " + x +
                  " evaporates quickly,");
    GameWriteLine("the " + target + " doesn't seem to like me.");
    // The liquid is used up, but the throw still counts as an attack on a hostile creature, as the
    // bounce below does.
    Gone(t);
    Change(creature.TimesAttacked, Add16(creature.TimesAttacked, 1));
  } else if (creature.Hostile) {
    GameWriteLine("Unfortunately, the " + x + " merely bounces off the " + target + "'s head,");
    GameWriteLine("and appears to make " + words.Obj + " quite angry.");
    ToTheFloor(t);
    Change(creature.TimesAttacked, Add16(creature.TimesAttacked, 1));
  } else if (killing) {
    GameWriteLine("The " + target + " " + words.Angry2 + " and gives me a puzzled look, as if");
    GameWriteLine(words.Subj + " couldn't understand why I would want to hurt " + words.Obj + ".");
    GameWriteLine(words.Cap + " falls to the floor, taking one last, deep, parting breath,");
    GameWriteLine("appearing not even a bit angry; only confused, upset, and perhaps betrayed.");
    // A peaceful creature dies from its killing weapon as well; only the text differs from the
    // hostile case.
    Change(creature.Location, kNowhere);
    ToTheFloor(t);
  } else {
    GameWriteLine("The " + target + " " + words.Angry2 + " and gives me a puzzled look,");
    GameWriteLine("clearly confused by my actions. " + words.Cap + " retreats a");
    GameWriteLine("few inches, watching me more carefully than before, but");
    GameWriteLine("still not appearing hostile.");
    // The creature's record stays as it was: it remains peaceful and no attack is counted.
    ToTheFloor(t);
  }
}

// Handles a throw at something that is not a creature. A liquid evaporates, a solid goes into an
// open target, and otherwise it comes to rest beside the target.
void AtThing(std::string_view noun, std::string_view preposition, std::string_view object) {
  const int16 t = FindObject(noun);
  const int16 o = FindObject(object);
  const std::string x = Lowered(noun);
  const std::string target = Lowered(object);
  const std::string p = Lowered(preposition);
  // Compared by number, so two different words for the same thing are caught as well.
  if (t == o) {
    GameWriteLine("Sorry, but it is impossible to " + TypedVerbWord() + " the " + x + " " + p +
                  " itself!");
    return;
  }
  if (!InHandsOrWorn(t)) {
    GameWriteLine("I don't have the " + x + ".");
    return;
  }
  // A target that the player holds is not here.
  if (ResolveLocation(o) != State().CurrentRoom) {
    GameWriteLine("There " + std::string(IsAreOf(o)) + " no " + target + " here.");
    return;
  }
  const std::string it(ItThemOf(o));
  const std::string sails = "The " + x + " sails through the air toward the " + target + ", and ";
  // Liquids are taken out first, so none is stored in an open target; being open changes just the
  // wording.
  if (IsDrinkable(t)) {
    if (IsOpenNoun(o)) {
      GameWriteLine(sails + "sloshes");
      GameWriteLine("into and around " + it + ". For a moment, everything is soaked with " + x +
                    ",");
    } else {
      GameWriteLine(sails + "splashes");
      GameWriteLine("against " + it + ". For a moment, everything is soaked with " + x + ",");
    }
    GameWriteLine("but the liquid quickly evaporates.");
    Gone(t);
  } else if (IsOpenNoun(o)) {
    GameWriteLine(sails + "lands");
    GameWriteLine("in " + it + " with a \"thunk.\"");
    // The thing's Size is not compared with the target's here, unlike in PutInto.
    MoveThing(t, o);
  } else {
    GameWriteLine(sails + "lands");
    GameWriteLine("with a \"thud\" next to " + it + ".");
    // Uses the target's direct location instead of the current room, so the thing joins the target
    // in whatever immediately holds it.
    MoveThing(t, DirectLocation(o));
  }
}

}  // namespace

// Turns away ALL, then lets the preposition and the object pick the handler. The ALL test comes
// first so that THROW ALL does not reach DoDrop.
void DoThrow(std::string_view noun, std::string_view preposition, std::string_view object) {
  if (object == "ALL" || noun == "ALL") {
    GameWriteLine("Not everything at once - one at a time!");
    return;
  }
  // Without a preposition there is no target, so THROW ROCK is the same as dropping the rock.
  if (preposition.empty()) {
    DoDrop(noun);
    return;
  }
  if (!IsThrowPreposition(preposition)) {
    GameWriteLine(" I don't understand what you mean.");
    return;
  }
  // The object word is tried as a creature first; a null record sends the throw to AtThing.
  // Whether the creature is in the room is left to AtCreature, which has its own reply for that.
  if (CreatureRecord* creature = CreatureAt(TargetCreature(object))) {
    AtCreature(FindObject(noun), *creature, Lowered(noun), Lowered(object), preposition);
    return;
  }
  AtThing(noun, preposition, object);
}

}  // namespace plyx

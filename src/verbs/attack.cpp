// ATTACK: bare hands, or the weapon or thing the player names WITH.
#include <string>

#include "console/game_output.h"
#include "database/change_journal.h"
#include "database/text.h"
#include "database/world.h"
#include "parser/find_object.h"
#include "verbs/combat.h"
#include "verbs/combat_target.h"
#include "verbs/creature_words.h"
#include "verbs/verb_words.h"

namespace plyx {

// Settles the target first, then the means: a thing that shoots goes to DoShoot, another noun to
// DoThrow, and what is left is bare hands. Both hand-overs pass the typed words, not the numbers
// found here.
void DoAttack(std::string_view noun, std::string_view preposition, std::string_view object) {
  if (object == "ALL" || noun == "ALL") {
    GameWriteLine("Not everything at once - one at a time!");
    return;
  }
  const int16 c = TargetCreature(noun);
  CreatureRecord* creature = CreatureAt(c);
  if (creature == nullptr) {
    GameWriteLine("It would really make more sense to specify some living thing");
    GameWriteLine("to " + TypedVerbWord() + ". Hostility really requires a target of some sort.");
    return;
  }
  // Without WITH the object is ignored and w stays 0, which is below kFirstNoun and so ends at
  // bare hands.
  const int16 w = preposition == "WITH" ? FindObject(object) : int16{0};
  const NounRecord* weapon = NounAt(w);
  // This test must come before the one for throwing, or a gun, being a noun too, would be thrown.
  if (weapon != nullptr && weapon->CanShoot) {
    DoShoot(noun, preposition, object);
    return;
  }
  // The words change places: ATTACK TROLL WITH ROCK becomes THROW ROCK AT TROLL.
  if (w >= kFirstNoun) {
    DoThrow(object, "AT", noun);
    return;
  }
  // Bare hands never kill.
  const CreatureWords words = WordsOf(*creature);
  const std::string t = Lowered(noun);
  GameWriteLine("[With my bare hands]");
  GameWriteLine("I grab the " + t + " with my hands and attempt to");
  if (creature->Hostile) {
    GameWriteLine("strangle " + words.Obj + ". " + words.Cap + " slips easily from my grasp and");
    GameWriteLine(words.Angry1 + " at me, preparing to respond with an attack. ");
    GameWriteLine("I leap out of the way just in time.");
    GameWriteLine(" ");
    // Only a hostile creature counts the attack; the other branch writes text and changes no
    // record.
    Change(creature->TimesAttacked, Add16(creature->TimesAttacked, 1));
  } else {
    GameWriteLine("strangle " + words.Obj + ". " + words.Cap + " writhes in my fingers, and slips");
    GameWriteLine("free, scratching me in the process. " + words.Cap + " crawls away");
    GameWriteLine("from me, gasping for breath.");
    GameWriteLine(" The " + t + " seems puzzled and confused by my");
    GameWriteLine("actions, and appears upset, but not hostile.");
  }
}

}  // namespace plyx

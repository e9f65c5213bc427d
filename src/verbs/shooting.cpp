// FIRE: a weapon with shots left, aimed at a creature that only its own
// killing weapon kills.
#include <string>
#include <utility>

#include "console/game_output.h"
#include "database/change_journal.h"
#include "database/queries.h"
#include "database/text.h"
#include "database/world.h"
#include "parser/find_object.h"
#include "parser/word_classes.h"
#include "verbs/combat.h"
#include "verbs/combat_target.h"
#include "verbs/creature_words.h"

namespace plyx {
namespace {

// Prints one of four endings, chosen by whether the creature is hostile and whether the weapon is
// its killing one, and updates the creature to match. The shot itself is spent by the caller, so
// these branches leave the weapon alone.
void ShotLands(CreatureRecord& creature, bool killing, const std::string& t) {
  const CreatureWords words = WordsOf(creature);
  if (creature.Hostile && killing) {
    GameWriteLine("The " + t + " " + words.Angry2 + " angrily as it falls to the floor,");
    GameWriteLine("taking one last, deep, parting breath.");
    // A dead creature keeps its record and merely leaves the map; a later shot at it stops at the
    // location test in DoShoot.
    Change(creature.Location, kNowhere);
  } else if (creature.Hostile) {
    GameWriteLine("The " + t + " " + words.Angry2 + " angrily, and falls to the floor");
    GameWriteLine("for a moment. Then " + words.Subj + " leaps up and eyes me quite");
    GameWriteLine("angrily. Though wounded, " + words.Subj + " seems no less dangerous");
    GameWriteLine("or hostile.");
    // Only a hostile survivor has the attack counted. The peaceful survivor below gets text and no
    // change to its record.
    Change(creature.TimesAttacked, Add16(creature.TimesAttacked, 1));
  } else if (killing) {
    GameWriteLine("The " + t + " " + words.Angry2 + " and gives me a puzzled look");
    GameWriteLine("as if " + words.Subj + " couldn't understand why I would want");
    GameWriteLine("to hurt " + words.Obj + ". " + words.Cap +
                  " falls to the floor, taking one last, deep, parting breath, ");
    GameWriteLine("never appearing even a bit angry; only confused, upset,");
    GameWriteLine("and perhaps betrayed.");
    Change(creature.Location, kNowhere);
  } else {
    GameWriteLine("The " + t + " is knocked back by the force of the shot, and " + words.Angry2);
    GameWriteLine("as " + words.Subj + " falls to the floor. After a moment,");
    GameWriteLine(words.Subj + " rises, wounded and confused by my unexpected actions.");
    GameWriteLine(words.Cap + " retreats a few inches, watching me more carefully than ");
    GameWriteLine("before, but still not appearing hostile.");
  }
}

}  // namespace

// Sorts out which word is the target and which the weapon, then runs the refusals before changing
// anything. The creature must exist before the weapon is judged, but whether it is here is asked
// after the weapon's own tests, so an empty weapon is reported even when the target is elsewhere.
void DoShoot(std::string_view noun, std::string_view preposition, std::string_view object) {
  if (object == "ALL" || noun == "ALL") {
    GameWriteLine("Not everything at once - one at a time!");
    return;
  }
  std::string_view target = noun;
  std::string_view weaponWord = object;
  // SHOOT GUN AT TROLL arrives with GUN as noun and TROLL as object. The swap gives it the same
  // shape as SHOOT TROLL WITH GUN, so the code below handles one order.
  if (preposition == "AT") {
    std::swap(target, weaponWord);
    preposition = "WITH";
  }
  // Taken after the swap, so the messages name target and weapon the right way round.
  const std::string t = Lowered(target);
  const std::string w = Lowered(weaponWord);
  const int16 c = TargetCreature(target);
  CreatureRecord* creature = CreatureAt(c);
  if (creature == nullptr) {
    GameWriteLine("It would really make more sense to specify some living");
    GameWriteLine("creature. Hostility really requires a target of some sort.");
    return;
  }
  const std::string specify =
      "You should specify what you want me to use to shoot at the " + t + "!";
  // A word shorter than two characters counts as not given. SHOOT TROLL has no preposition and is
  // asked for a weapon; a longer weapon word that is no noun gets the other reply.
  if (!IsNounWord(weaponWord) || preposition.size() < 2) {
    GameWriteLine(preposition.size() < 2 || weaponWord.size() < 2
                      ? specify
                      : "Using the " + w + " to kill the " + t + " doesn't make much sense!");
    return;
  }
  // Catches a very short weapon word that IsNounWord accepted.
  if (weaponWord.size() < 2) {
    GameWriteLine(specify);
    return;
  }
  const int16 g = FindObject(weaponWord);
  const int16 here = State().CurrentRoom;
  const int16 where = ResolveLocation(g);
  // A worn weapon cannot be fired.
  if (where != here && where != kCarried) {
    GameWriteLine("Sorry, but there is no " + w + " here.");
    return;
  }
  NounRecord* weapon = NounAt(g);
  if (weapon == nullptr || !weapon->CanShoot) {
    GameWriteLine("I can't seem to get the " + w + " to shoot!");
    return;
  }
  if (weapon->Shots < 1) {
    GameWriteLine("The " + w + " seems to be empty!");
    return;
  }
  if (creature->Location != here) {
    GameWriteLine("There is no " + t + " here.");
    return;
  }
  // Picking up waits until the refusals are past, so a refused shot leaves the weapon where it
  // lies. Unlike DoGet, this does not ask JudgeLoad.
  if (where == here) {
    GameWriteLine("I reach down to get the " + w + ".  I fumble and almost drop it.");
    MoveThing(g, kCarried);
  }
  GameWriteLine("I aim the " + w + " at the " + t + " and pull the trigger.");
  GameWriteLine("It's a direct hit!");
  // The kill is decided by number: with KillingWeapon 14, thing 14 kills and another weapon only
  // wounds.
  ShotLands(*creature, g == creature->KillingWeapon, t);
  // Spent whatever the outcome. The test above guarantees at least 1, so the count goes from 1 to
  // 0 at the lowest.
  Change(weapon->Shots, Sub16(weapon->Shots, 1));
}

}  // namespace plyx

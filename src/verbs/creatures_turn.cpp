/*
 * Advances the running counters once per turn, then lets each creature act, which may end in the
 * player's death. Two counts kept on the creature decide this: the attacks it has suffered are
 * tested first, the turns it has waited in the player's presence second. The loop does not stop at
 * a death, so a later creature can still strike in the same turn.
 */
#include "verbs/creatures_turn.h"

#include <string>

#include "console/game_output.h"
#include "database/change_journal.h"
#include "database/record_ranges.h"
#include "database/world.h"
#include "verbs/creature_words.h"
#include "verbs/room_view.h"

namespace plyx {
namespace {

// With a Patience of 5, waiting turns 1 and 2 pass in silence, 3 and 4 bring the warning, and 5
// brings the strike. A Patience of 0 or less means that waiting alone provokes nothing.
void TakeTurn(int16 c, CreatureRecord& creature) {
  const bool facing =
      creature.Location == State().CurrentRoom && creature.Hostile && RoomIsLit();
  if (facing && creature.TimesAttacked >= creature.AttacksTolerated) {
    CreatureStrikes(c);
  } else if (facing && creature.Patience > 0) {
    Change(creature.TurnsWaited, Add16(creature.TurnsWaited, 1));
    if (creature.TurnsWaited == creature.Patience)
      CreatureStrikes(c);
    else if (creature.TurnsWaited > creature.Patience - 3)
      GameWriteLine("  The " + LowerName(creature) + " seems to be getting angrier!");
  } else {
    // Parting, darkness or an end to the hostility breaks the wait, so the full patience applies
    // again at the next meeting.
    Change(creature.TurnsWaited, 0);
  }
}

}  // namespace

void CreaturesTakeTurn() {
  // A counter runs once the game has set it above 0.
  for (int16& counter : State().Counters)
    if (counter > 0) counter = Add16(counter, 1);
  for (int16 c : Creatures())
    if (CreatureRecord* creature = CreatureAt(c)) TakeTurn(c, *creature);
}

void CreatureStrikes(int16 c) {
  CreatureRecord* creature = CreatureAt(c);
  if (creature == nullptr) return;
  GameWriteLine(" ");
  GameWriteLine("The " + LowerName(*creature) + " takes several long, deep breaths,");
  GameWriteLine("then pauses, staring at me.");
  if (GenderIndex(*creature) != 0) {
    GameWriteLine("My throat is grasped in a vice-like grip that");
    GameWriteLine("begins to squeeze and squeeze and squeeze!!");
    GameWriteLine("I fight for breath, but the struggle is in vain.");
  } else {
    GameWriteLine("It draws back its massive shoulders, revealing");
    GameWriteLine("an upper chest area composed of powerful muscle,");
    GameWriteLine("flexing like a well-oiled machine. It quickly");
    GameWriteLine("shifts into gear and attacks me viciously.");
  }
  // The same test as in TakeTurn tells which count caused the strike; the other one keeps its
  // value.
  if (creature->TimesAttacked >= creature->AttacksTolerated)
    Change(creature->TimesAttacked, 0);
  else
    Change(creature->TurnsWaited, 0);
  State().PlayerDead = true;
}

}  // namespace plyx

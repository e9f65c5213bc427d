#include "verbs/creature_refusal.h"

#include <string>

#include "console/game_output.h"
#include "database/world.h"

namespace plyx {

void RefuseCreature(int16 creature, std::string_view lowerWord) {
  const CreatureRecord* record = CreatureAt(creature);
  if (record == nullptr) return;
  // The gender indexes the pronoun tables; a value from the game file
  // outside them is read as a beast's.
  const std::size_t g = record->Gender <= 2 ? record->Gender : 0;
  const GameTables& t = Tables();
  const std::string w(lowerWord);
  if (record->Hostile) {
    GameWriteLine("As I reach out to take the " + w + ", " + t.SubjectPronoun[g].str() + " " +
                  t.AngryVerb1[g].str());
    GameWriteLine("at me. " + t.SubjectPronounCap[g].str() + " doesn't seem to want to cooperate.");
  } else {
    GameWriteLine("As I reach for " + t.ObjectPronoun[g].str() + ", the " + w +
                  " appears to be relaxed,");
    GameWriteLine("but as soon as " + t.SubjectPronoun[g].str() + " realizes that I want to take ");
    GameWriteLine(t.ObjectPronoun[g].str() + ", " + t.SubjectPronoun[g].str() +
                  " slips from my grasp.");
  }
}

}  // namespace plyx

/*
 * Writes a refusal when the player reaches for a creature, filling fixed sentences with the
 * pronouns and verb that WordsOf picks; the Hostile flag alone chooses between the angry and the
 * evasive text.
 */
#include "verbs/creature_refusal.h"

#include <string>

#include "console/game_output.h"
#include "database/world.h"
#include "verbs/creature_words.h"

namespace plyx {

void RefuseCreature(int16 creature, std::string_view lowerWord) {
  const CreatureRecord* record = CreatureAt(creature);
  // A number without a creature record gets no answer.
  if (record == nullptr) return;
  const CreatureWords words = WordsOf(*record);
  const std::string w(lowerWord);
  if (record->Hostile) {
    GameWriteLine("As I reach out to take the " + w + ", " + words.Subj + " " + words.Angry1);
    GameWriteLine("at me. " + words.Cap + " doesn't seem to want to cooperate.");
  } else {
    GameWriteLine("As I reach for " + words.Obj + ", the " + w + " appears to be relaxed,");
    GameWriteLine("but as soon as " + words.Subj + " realizes that I want to take ");
    GameWriteLine(words.Obj + ", " + words.Subj + " slips from my grasp.");
  }
}

}  // namespace plyx

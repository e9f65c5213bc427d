#include "verbs/dropping.h"

#include <string>

#include "console/game_output.h"
#include "database/change_journal.h"
#include "database/queries.h"
#include "database/text.h"
#include "database/world.h"
#include "parser/find_object.h"
#include "verbs/every_noun.h"
#include "verbs/verb_words.h"

namespace plyx {

void DoDrop(std::string_view word) {
  const int16 n = FindObject(word);
  const std::string w = Lowered(word);
  NounRecord* noun = NounAt(n);
  // Only what is directly in the hands or on the body: a thing inside a
  // carried bag has to come out of it first.
  if (noun != nullptr && (noun->Location == kCarried || noun->Location == kWorn)) {
    const int16 here = State().CurrentRoom;
    AdjustCount(noun->Location, -1);
    AdjustCount(here, 1);
    Change(noun->Location, here);
    GameWriteLine("I " + TypedVerbWord() + " " + TheWithAdjective(n, w) + ".");
    return;
  }
  GameWriteLine("I don't seem to have " + TheWithAdjective(n, w) + ".");
}

void DoDropAll() {
  const bool any = ForEachChosenNoun(
      [](const NounRecord& noun) { return noun.Location == kCarried; },
      [](std::string_view name) { DoDrop(name); });
  if (!any) GameWriteLine("I wasn't carrying anything!");
}

void DoRemoveAll() {
  const bool any = ForEachChosenNoun(
      [](const NounRecord& noun) { return noun.Location == kWorn; },
      [](std::string_view name) { DoDrop(name); });
  if (!any) GameWriteLine("I wasn't wearing anything!");
}

}  // namespace plyx

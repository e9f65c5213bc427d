/*
 * Checks that the things a command names are at hand, and picks the code that carries the command
 * out. CheckPresence leaves its result in SentencePending, while DispatchVerb looks up a handler
 * by verb and noun and passes it all four words. In DispatchVerb the first test that applies ends
 * the work, so moving a test changes which answer the player gets.
 */
#include "verbs/dispatch.h"

#include <string>

#include "console/game_output.h"
#include "database/queries.h"
#include "database/world.h"
#include "parser/find_object.h"
#include "verbs/built_in_verbs.h"
#include "verbs/movement.h"
#include "verbs/verb_words.h"

namespace plyx {
void CheckPresence(std::string_view noun, std::string_view object) {
  // Cleared first, so that the return at the first absent word leaves it false.
  State().SentencePending = false;
  for (std::string_view word : {noun, object}) {
    const int16 thing = FindObject(word);
    const std::string lower = Lowered(word);
    if (IsDoorWord(word) || thing == 0 || IsPresent(thing)) continue;
    GameWriteLine("What " + lower + "?  There " + std::string(IsAreOf(thing)) + " no " + lower +
                  " here.");
    return;
  }
  State().SentencePending = true;
}

void DispatchVerb(std::string_view verb, std::string_view noun, std::string_view preposition,
                  std::string_view object) {
  if (IsDoorWord(object) && !IsPresent(FindObject(object))) {
    // On the console only: the printer transcript never gets these lines.
    ConsoleWriteLine("To " + Lowered(verb) + " the " + Lowered(noun) + " " + Lowered(preposition) +
                     " the " + Lowered(object) + " suddenly seems rather useless,");
    ConsoleWriteLine("so let's not, right this moment.");
    return;
  }
  if (IsMovementVerb(verb)) {
    DoMove(verb);
    return;
  }
  const VerbWords words{verb, noun, preposition, object};
  const BuiltInVerb* builtIn = FindBuiltInVerb(verb, noun);
  // These verbs run ahead of the noun check, so their handlers must cope with an empty noun.
  if (builtIn != nullptr && !builtIn->needsNoun) {
    builtIn->handle(words);
    return;
  }
  // An unknown verb without a noun also ends here and gets this answer, not the refusal below.
  if (noun.empty()) {
    GameWriteLine("You should specify a noun!");
    return;
  }
  if (builtIn != nullptr) {
    builtIn->handle(words);
    return;
  }
  // The blank a noun-first command borrows as its verb counts as no verb.
  if (!TrimmedUpper(verb).empty()) GameWriteLine("Sorry, I can't do that....");
}

}  // namespace plyx

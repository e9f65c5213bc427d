/*
 * Sets the IsOn flag of a light source for two opposite verbs through one routine, Flip, which
 * takes the wanted state and the answers from a constant Switch. The parsed verb affects only the
 * wording, not the state that is set.
 */
#include "verbs/devices.h"

#include <string>

#include "console/game_output.h"
#include "database/change_journal.h"
#include "database/queries.h"
#include "database/text.h"
#include "database/world.h"
#include "parser/find_object.h"
#include "parser/sentence.h"

namespace plyx {
namespace {

// One switch: the state it sets, the handler's own verb, and the endings
// for a thing already in that state and for one that changes.
struct Switch {
  bool on;
  std::string_view verb;
  // Each ending starts with a blank because Flip joins it straight to the is/are word.
  std::string_view alreadyOwn, alreadyTurn;
  std::string_view nowOwn, nowTurn;
};

constexpr Switch kLight{true, "LIGHT", " already lit!", " already on!", " now lit!", " now on!"};
constexpr Switch kExtinguish{false, "EXTINGUISH", " not even lit!", " not even on!",
                             " now extinguished!", " now off!"};

void Flip(const Switch& s, std::string_view word) {
  // TURN hands the word over in lower case, so it is raised to upper case again for the lookup.
  const int16 n = FindObject(TrimmedUpper(word));
  const std::string w = Lowered(word);
  NounRecord* noun = NounAt(n);
  if (noun == nullptr || !noun->LightSource) {
    GameWriteLine("Sorry, I don't know how to do that with the " + w);
    return;
  }
  // When TURN reaches DoLight, the parsed verb is not LIGHT, so a lamp that was off answers "now
  // on!" instead of "now lit!".
  const bool own = Sentence().ParsedVerb == s.verb;
  std::string_view ending;
  if (noun->IsOn == s.on) {
    ending = own ? s.alreadyOwn : s.alreadyTurn;
  } else {
    Change(noun->IsOn, s.on);
    ending = own ? s.nowOwn : s.nowTurn;
  }
  GameWriteLine("The " + w + " " + std::string(IsAreOf(n)) + std::string(ending));
}

}  // namespace

void DoLight(std::string_view word) { Flip(kLight, word); }

void DoExtinguish(std::string_view word) { Flip(kExtinguish, word); }

}  // namespace plyx

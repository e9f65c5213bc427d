#include "verbs/consumables.h"

#include <string>

#include "console/game_output.h"
#include "database/queries.h"
#include "database/text.h"
#include "database/world.h"
#include "parser/find_object.h"
#include "verbs/every_noun.h"

namespace plyx {
namespace {

// What sets EAT and DRINK apart; the steps are shared.
struct Swallowing {
  bool (*can)(const NounRecord&);
  std::string_view nothingHere;
  std::string (*notHere)(int16 n, const std::string& w);
  std::string (*cannot)(const std::string& w);
};

const Swallowing kEat{
    [](const NounRecord& noun) { return noun.Edible; }, "There's nothing here to eat!",
    [](int16 n, const std::string& w) {
      return "The " + w + " " + std::string(IsAreOf(n)) + " not here to eat!";
    },
    [](const std::string& w) { return "Eat the " + w + "?  You must be kidding!"; }};

const Swallowing kDrink{
    [](const NounRecord& noun) { return noun.Drinkable; }, "There's nothing here to drink!",
    [](int16, const std::string& w) { return "The " + w + " is not here to drink."; },
    [](const std::string& w) { return "You must be joking about drinking the " + w + "!"; }};

// `allForm` is false for the names that the ALL form hands on: a thing
// that the game itself calls ALL is then swallowed as a thing, instead of
// starting the ALL form again without end.
void Swallow(const Swallowing& s, std::string_view word, bool allForm) {
  if (allForm && word == "ALL") {
    const bool any = ForEachChosenNumber(
        [&s](int16 n) { return IsPresent(n) && s.can(*NounAt(n)); },
        [&s](std::string_view name) { Swallow(s, name, false); });
    if (!any) GameWriteLine(s.nothingHere);
    return;
  }
  const int16 n = FindObject(word);
  const std::string w = Lowered(word);
  if (!IsPresent(n)) {
    GameWriteLine(s.notHere(n, w));
    return;
  }
  const NounRecord* noun = NounAt(n);
  if (noun == nullptr || !s.can(*noun)) {
    GameWriteLine(s.cannot(w));
    return;
  }
  Consume(w);
}

}  // namespace

void DoEat(std::string_view word) { Swallow(kEat, word, true); }

void DoDrink(std::string_view word) { Swallow(kDrink, word, true); }

void Consume(std::string_view lowerWord) {
  GameWriteLine("The " + std::string(lowerWord) + " slides down my throat. Hmmm ... I'm full.");
  const int16 n = FindObject(TrimmedUpper(lowerWord));
  const NounRecord* noun = NounAt(n);
  if (noun == nullptr) return;
  // A spring or a well stays where it is and can be swallowed again.
  if (noun->Movable) MoveThing(n, kNowhere);
  if (noun->Poisonous) {
    GameWriteLine("Wait, just a moment. I'm sensing a bitter aftertaste,");
    GameWriteLine("and blurring vision. I can't stand up. I'm wobbling,");
    GameWriteLine("and my throat is closing. Air! I need air! I'm passing");
    GameWriteLine("out.");
    State().PlayerDead = true;
  }
}

}  // namespace plyx

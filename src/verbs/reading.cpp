/*
 * Prints the written text of a thing that is present and readable, and otherwise falls back on
 * examining it.
 */
#include "verbs/reading.h"

#include <string>

#include "console/game_output.h"
#include "database/queries.h"
#include "database/text.h"
#include "database/world.h"
#include "descriptions/description_printer.h"
#include "parser/find_object.h"
#include "verbs/observation.h"

namespace plyx {

void DoRead(std::string_view word) {
  if (word == "ALL") {
    GameWriteLine("Not everything at once - one at a time!");
    return;
  }
  const int16 n = FindObject(word);
  const std::string w = Lowered(word);
  const std::string it(ItThemOf(n));
  if (!IsPresent(n)) {
    GameWriteLine("The " + w + " " + std::string(IsAreOf(n)) + " not here -- which makes " + it +
                  " difficult to read!");
    return;
  }
  const NounRecord* noun = NounAt(n);
  // A present thing without a noun record, such as a creature, also falls through to the
  // description.
  if (noun != nullptr && noun->Readable) {
    ShowDescription(TextKind::Text, n);
    return;
  }
  GameWriteLine("It is somewhat difficult to read the " + w + "...let me try to describe " + it +
                ".");
  // DoExamine chooses its branch from the parsed noun in the sentence state, so that must still
  // belong to this command.
  DoExamine(w);
}

}  // namespace plyx

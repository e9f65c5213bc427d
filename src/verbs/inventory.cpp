#include "verbs/inventory.h"

#include <string>

#include "console/game_output.h"
#include "database/record_ranges.h"
#include "database/text.h"
#include "database/world.h"
#include "parser/listing.h"

namespace plyx {
namespace {

// Two blanks, the adjective and the name, kept to 22 characters as the
// short texts they are built in.
std::string InventoryLine(const NounRecord& noun) {
  ShortText line("  ");
  if (!(noun.Adjective == "NO_ADJ")) line = line.str() + noun.Adjective.str() + " ";
  line = line.str() + noun.Name.str();
  return Lowered(line.view());
}

// The nouns located at `place`, each followed by the contents of an open
// one.
void ListHeld(int16 place) {
  for (int16 n : Nouns()) {
    const NounRecord* noun = NounAt(n);
    if (noun == nullptr || noun->Location != place) continue;
    GameWriteLine(InventoryLine(*noun));
    if (noun->IsOpen) ListNounsAt(n, 2);
  }
}

}  // namespace

void DoInventory() {
  // The headings follow the counts, which every move keeps.
  if (State().CarriedCount > 0) {
    GameWriteLine("I'm carrying the following:");
    ListHeld(kCarried);
  } else {
    GameWriteLine("I'm not carrying anything.");
  }
  if (State().WornCount > 0) {
    GameWriteLine("I am wearing the following:");
    ListHeld(kWorn);
  }
}

}  // namespace plyx

/*
 * Sets up and plays turns on the shared world: Place writes locations, TypeLine sends text through
 * the parser and the command loop, and LocationOf reads the outcome.
 */
#include "support/typed_line.h"

#include "database/world.h"
#include "parser/find_object.h"
#include "parser/normalise.h"
#include "parser/sentence.h"
#include "session/line_commands.h"
#include "support/memory_world.h"

namespace plyx::test_support {

void Place(const Placements& placed) {
  for (const auto& [thing, where] : placed) {
    // A number that is neither noun nor creature is passed over without an error.
    if (NounRecord* noun = NounAt(thing)) noun->Location = where;
    if (CreatureRecord* creature = CreatureAt(thing)) creature->Location = where;
  }
  RecountAll();
}

int16 LocationOf(int16 thing) {
  if (const NounRecord* noun = NounAt(thing)) return noun->Location;
  if (const CreatureRecord* creature = CreatureAt(thing)) return creature->Location;
  return -1;
}

std::string TypeLine(ScriptedConsole& console, const std::string& typed) {
  // The console keeps its earlier text, so this length marks where the output of this line begins.
  const std::size_t before = console.Text().size();
  SentenceState& s = Sentence();
  s.PreviousVerb = " ";
  std::string line = typed;
  NormaliseLine(line);
  FindAddressee(line);
  // Taken only now, so that it holds the line as the two calls above leave it.
  s.RestOfLine = line;
  s.SeveralCommands = false;
  RunSimpleCommands();
  return console.Text().substr(before);
}

}  // namespace plyx::test_support

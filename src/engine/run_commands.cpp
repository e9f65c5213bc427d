#include "engine/run_commands.h"

#include "database/world.h"
#include "parser/sentence.h"

namespace plyx {
namespace {
CommandEngineState g_engine;
}  // namespace

CommandEngineState& Engine() { return g_engine; }
void ResetEngine() { g_engine = CommandEngineState{}; }

// The selection and the token loop come with the command engine.
void RunCommands(ShortText&, ShortText&, ShortText&) {}

void RunCommandPasses() {
  if (!State().HasCommands) return;
  SentenceState& sentence = Sentence();
  CommandEngineState& engine = Engine();

  // Every turn: scratch words, so a redirection here leaves the sentence be.
  ShortText verb("ANY");
  ShortText noun("ANY");
  ShortText object("ANY");
  engine.SavedAddresseeNumber = sentence.AddresseeNumber;
  sentence.AddresseeNumber = 0;
  RunCommands(verb, noun, object);
  sentence.AddresseeNumber = engine.SavedAddresseeNumber;

  if (sentence.AddresseeNumber != 0 && sentence.AddresseeNumber != kAddresseeAnybody) {
    engine.SavedAddresseeNumber = sentence.AddresseeNumber;
    sentence.AddresseeNumber = kAddresseeAnybody;
    RunCommands(sentence.ParsedVerb, sentence.ParsedNoun, sentence.ParsedObject);
    sentence.AddresseeNumber = engine.SavedAddresseeNumber;
  }

  if (engine.SentencePending)
    RunCommands(sentence.ParsedVerb, sentence.ParsedNoun, sentence.ParsedObject);
}

}  // namespace plyx

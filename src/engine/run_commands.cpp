#include "engine/run_commands.h"

#include "database/score.h"
#include "database/verb_table.h"
#include "database/world.h"
#include "engine/command_trace.h"
#include "engine/token_list.h"
#include "parser/sentence.h"
#include "platform/stop_signals.h"

namespace plyx {
namespace {

// ANY is a wildcard only in the record. As the word of a call, as in the every-turn pass, it
// matches nothing but a record's own ANY.
bool Matches(std::string_view pattern, std::string_view word) {
  return pattern == "ANY" || pattern == word;
}

bool Selected(const CommandRecord& c, const CommandCall& call) {
  return c.VerbNumber < kRedirectionTarget && Matches(c.Verb, call.Verb) &&
         Matches(c.Noun, call.Noun) && Matches(c.Object, call.Object);
}

}  // namespace

void CommandRange(int verbNumber, int& first, int& last) {
  first = 0;
  last = -1;
  if (verbNumber < 0 || verbNumber >= kCommandKeys) return;
  first = Tables().VerbFirstCommand[static_cast<std::size_t>(verbNumber)];
  last = Tables().VerbLastCommand[static_cast<std::size_t>(verbNumber)];
}

int ClampIndex(int index) {
  const int count = State().CommandCount;
  if (index > count) return count;
  if (index < 0) return 0;
  return index;
}

void RunCommands(ShortText& verb, ShortText& noun, ShortText& object) {
  SentenceState& sentence = Sentence();
  CommandCall call{verb, noun, object};
  call.Trace = State().Flags[0];

  int verbNumber = VerbIndex(verb);
  if (sentence.AddresseeNumber != 0) {
    verbNumber = sentence.AddresseeNumber;
    sentence.AddresseeNumber = sentence.SavedAddresseeNumber;
  }
  if (call.Trace) TraceHeader(call, verbNumber);
  int first = 0;
  CommandRange(verbNumber, first, call.Last);
  call.Index = first - 1;
  if (call.Trace) TraceRange(verbNumber, first, call.Last);
  if (call.Last < 0) return;
  call.Index = ClampIndex(call.Index);

  // Tokens ask for the score and the load again and again; only play
  // writes the world meanwhile.
  const SumsCached sums;
  // A legal game can keep this loop busy for a long time (every command
  // asking for the score, redirections going round): a stop request ends
  // it as it ends a wait for a key.
  unsigned considered = 0;
  do {
    if ((++considered & 15U) == 0) EndIfStopRequested();
    ++call.Index;
    // The scan ends after the last command.
    const CommandRecord* command =
        call.Index <= State().CommandCount ? CommandAt(call.Index) : nullptr;
    if (!command) return;
    if (Selected(*command, call)) {
      if (call.Trace) TraceConsidering(call.Index, *command);
      if (RunTokenList(*command, call) == ListEnd::ReturnNow) return;
    }
  } while (call.Index < kMaxCommandLimit && call.Index < call.Last);
}

void RunCommandPasses() {
  if (!State().HasCommands) return;
  SentenceState& sentence = Sentence();

  // Every turn: scratch words, so a redirection here leaves the sentence be.
  ShortText verb("ANY");
  ShortText noun("ANY");
  ShortText object("ANY");
  sentence.SavedAddresseeNumber = sentence.AddresseeNumber;
  sentence.AddresseeNumber = 0;
  RunCommands(verb, noun, object);
  sentence.AddresseeNumber = sentence.SavedAddresseeNumber;

  // An addressee that is already anybody is left to the sentence pass, which would otherwise go
  // through the same range a second time.
  if (sentence.AddresseeNumber != 0 && sentence.AddresseeNumber != kAddresseeAnybody) {
    sentence.SavedAddresseeNumber = sentence.AddresseeNumber;
    sentence.AddresseeNumber = kAddresseeAnybody;
    RunCommands(sentence.ParsedVerb, sentence.ParsedNoun, sentence.ParsedObject);
    sentence.AddresseeNumber = sentence.SavedAddresseeNumber;
  }

  // Tested only now, because a token in an earlier pass may have finished the sentence.
  if (State().SentencePending)
    RunCommands(sentence.ParsedVerb, sentence.ParsedNoun, sentence.ParsedObject);
}

}  // namespace plyx

/*
 * Carries out a redirection by reading the record after the current command as a template. The
 * slot functions fill its placeholders from the call's old words and from a copy of the sentence's
 * old numbers; Redirect then writes the new words to the caller's variables and moves Index and
 * Last to the new verb's range. The selection loop simply goes on from there.
 */
#include "engine/redirection.h"

#include <string>

#include "console/game_output.h"
#include "database/world.h"
#include "engine/command_trace.h"
#include "parser/sentence.h"

namespace plyx {
namespace {

// The numbers the sentence had when the redirection began: every
// placeholder takes its number from here, so NOUN and OBJECT can swap.
struct Kept {
  int16 Addressee;
  int16 Noun;
  int16 Object;
};

ShortText VerbSlot(const ShortText& text, const CommandCall& call, const ShortText& name) {
  if (text == "VERB") return call.Verb;
  if (text == "NOUN") return call.Noun;
  if (text == "NAME") return name;
  return text;
}

ShortText NounSlot(const ShortText& text, const CommandCall& call, const ShortText& name,
                   const Kept& kept) {
  SentenceState& sentence = Sentence();
  if (text == "VERB") return call.Verb;
  if (text == "NOUN") return call.Noun;
  if (text == "OBJECT") {
    sentence.ParsedNounNumber = kept.Object;
    return call.Object;
  }
  if (text == "NAME") {
    sentence.ParsedNounNumber = kept.Addressee;
    return name;
  }
  return text;
}

// Suppose the noun is 201, the object 305, and the record swaps them. NounSlot has already set
// ParsedNounNumber to 305, so the object's number must come from kept.Noun, which is still 201.
ShortText ObjectSlot(const ShortText& text, const CommandCall& call, const ShortText& name,
                     const Kept& kept) {
  SentenceState& sentence = Sentence();
  if (text == "VERB") return call.Verb;
  if (text == "NOUN") {
    sentence.ParsedObjectNumber = kept.Noun;
    return call.Noun;
  }
  if (text == "OBJECT") return call.Object;
  if (text == "NAME") {
    sentence.ParsedObjectNumber = kept.Addressee;
    return name;
  }
  return text;
}

}  // namespace

ListEnd Redirect(CommandCall& call) {
  // Counted per call and tested before the increment: the first 100 redirections pass and the next
  // one is refused.
  if (call.Redirections >= kMaxRedirections) {
    GameWriteLine("ERROR: too many redirections in CMD # " + std::to_string(call.Index));
    return ListEnd::ReturnNow;
  }
  ++call.Redirections;

  SentenceState& sentence = Sentence();
  const Kept kept{sentence.AddresseeNumber, sentence.ParsedNounNumber,
                  sentence.ParsedObjectNumber};
  ++call.Index;
  const CommandRecord* target =
      call.Index <= State().CommandCount ? CommandAt(call.Index) : nullptr;
  // No record after the command: nothing to redirect to, the scan ends.
  if (!target) return ListEnd::ReturnNow;
  // A target filed under 2015 leads to verb number 15. A record below 2000 gives a negative
  // number, for which CommandRange returns an empty range, and the call ends.
  const int verbNumber = target->VerbNumber - kRedirectionTarget;

  const ShortText name(TrimmedUpper(sentence.AddresseeName));
  // All three words are worked out before any is stored, because the slot functions still read the
  // old ones through the call.
  const ShortText verb = VerbSlot(target->Verb, call, name);
  const ShortText noun = NounSlot(target->Noun, call, name, kept);
  const ShortText object = ObjectSlot(target->Object, call, name, kept);
  call.Verb = verb;
  call.Noun = noun;
  call.Object = object;

  int first = 0;
  CommandRange(verbNumber, first, call.Last);
  if (call.Last < 0) return ListEnd::ReturnNow;
  // One before the first command, since the selection loop increments Index before it fetches a
  // record.
  call.Index = ClampIndex(first - 1);
  if (call.Trace) TraceRedirect(call, verbNumber, first);
  return ListEnd::NextCommand;
}

}  // namespace plyx

/*
 * Formats the trace of a RunCommands call as lines of game output. The functions change nothing in
 * the call or the sentence and do not test the trace flag themselves, so the caller checks it
 * first. TraceNot leaves its line open for the token line that follows.
 */
#include "engine/command_trace.h"

#include <string>

#include "console/game_output.h"
#include "database/world.h"
#include "parser/sentence.h"

namespace plyx {
namespace {

std::string Quoted(std::string_view word) { return "\"" + std::string(word) + "\""; }
std::string Number(int n) { return std::to_string(n); }

}  // namespace

void TraceHeader(const CommandCall& call, int verbNumber) {
  const SentenceState& sentence = Sentence();
  GameWriteLine("For  Verb" + Quoted(call.Verb) + "  Noun " + Quoted(call.Noun) + "  Object " +
                Quoted(call.Object));
  GameWriteLine("For  Verb# or Name#=" + Number(verbNumber) + "  Noun#=" +
                Number(sentence.ParsedNounNumber) + "  Object#=" +
                Number(sentence.ParsedObjectNumber));
}

void TraceRange(int verbNumber, int first, int last) {
  GameWriteLine("Verb#= " + Number(verbNumber) + "  StartIndex= " + Number(first) +
                " EndIndex= " + Number(last));
}

void TraceConsidering(int index, const CommandRecord& command) {
  GameWriteLine(" ");
  GameWriteLine("Considering CMD #" + Number(index) + " " + command.Verb.str() + " " +
                command.Noun.str() + " " + command.Object.str());
}

void TraceNot() { GameWrite("NOT "); }

// The slot is shown whole, not cut down to its token number. Slot 19 with the two parameters 200
// and 5 gives Token #19 2 parameters 200 5.
void TraceToken(int16 slot, int parameters, int16 p1, int16 p2) {
  std::string line = "Token #" + Number(slot) + " " + Number(parameters) + " parameters ";
  if (parameters >= 1) line += Number(p1) + " ";
  if (parameters == 2) line += Number(p2) + " ";
  GameWriteLine(line + " ");
}

void TraceOr() { GameWriteLine("OR"); }

// Call this after the words and Last have been replaced, since it reads the new ones from the
// call.
void TraceRedirect(const CommandCall& call, int verbNumber, int first) {
  GameWriteLine("Re-Directing to " + call.Verb.str() + " " + call.Noun.str() + " " +
                call.Object.str());
  GameWriteLine("Verb# = " + Number(verbNumber) + "  Start = " + Number(first) + "  End = " +
                Number(call.Last));
}

}  // namespace plyx

/*
 * Interprets the token list of one selected command. RunTokenList walks the slots, testing
 * conditions and performing actions until one of them stops the list; ApplyFlow turns an action's
 * outcome into changes to the shared call, which the selection loop then acts on. A failed
 * condition ends only this command.
 */
#include "engine/token_list.h"

#include <string>

#include "console/game_output.h"
#include "database/world.h"
#include "engine/actions.h"
#include "engine/command_trace.h"
#include "engine/conditions.h"
#include "engine/redirection.h"
#include "engine/token_table.h"

namespace plyx {
namespace {

// Slot k (1..30) of the list; a slot past the end reads as 0, so a token
// or a parameter can never be read from outside the record.
int16 Slot(const CommandRecord& command, int k) {
  if (k < 1 || k > kTokenSlots) return 0;
  return command.Tokens[static_cast<std::size_t>(k - 1)];
}

// Only the low byte names the token: a slot of 300 is token 44.
int LowByte(int16 slot) { return static_cast<std::uint16_t>(slot) & 0xFF; }

void ReportIllegal(int16 slot, int index) {
  GameWriteLine("ERROR: Illegal Token # " + std::to_string(slot) + " in CMD # " +
                std::to_string(index));
}

// What an action leaves for the list and the selection around it.
bool ApplyFlow(ActionFlow flow, CommandCall& call, bool& inOr, ListEnd& end) {
  switch (flow) {
    case ActionFlow::Continue:
      return true;
    case ActionFlow::EndCommand:
      return false;
    case ActionFlow::EndSentence:
      State().SentencePending = false;
      [[fallthrough]];
    case ActionFlow::EndCall:
      // With Index at Last, the selection loop finds its range used up and stops.
      call.Index = call.Last;
      return false;
    case ActionFlow::Redirect:
      end = Redirect(call);
      // With the group still open, the loop below would set ok back to true and go on with the old
      // list.
      inOr = false;
      return false;
  }
  return true;
}

// The next token closes an open OR group: an action, or NOT before an
// action.
bool ClosesGroup(const CommandRecord& command, int pos) {
  const int next = LowByte(Slot(command, pos));
  if (next > kTokenOr) return true;
  return next == kTokenNot && LowByte(Slot(command, pos + 1)) > kTokenOr;
}

}  // namespace

// OR takes just the one token before it as its first alternative, while what follows it is joined
// by AND up to the next OR or action. So A B OR C D and then an action means A and (B or (C and
// D)). If B and D fail, groupAll and orSoFar are both false at the action, and the command stops
// there.
ListEnd RunTokenList(const CommandRecord& command, CommandCall& call) {
  ListEnd end = ListEnd::NextCommand;
  int pos = 1;
  bool ok = true;
  bool orSoFar = false;
  bool inOr = false;
  bool groupAll = true;
  while (ok && pos <= kTokenSlots) {
    int token = LowByte(Slot(command, pos));
    const bool negate = token == kTokenNot;
    if (negate) {
      if (call.Trace) TraceNot();
      ++pos;
      token = LowByte(Slot(command, pos));
    }
    const int16 slot = Slot(command, pos);
    const int parameters = TokenParameters(token);
    TokenCall body;
    body.Token = token;
    body.P1 = parameters >= 1 ? Slot(command, pos + 1) : int16{0};
    body.P2 = parameters >= 2 ? Slot(command, pos + 2) : int16{0};
    body.CommandIndex = static_cast<int16>(call.Index);
    body.Trace = call.Trace;
    if (call.Trace) TraceToken(slot, parameters, body.P1, body.P2);

    // A slot of 0 followed by another 0 asks whether CurrentRoom is 0, so in any other room
    // zero-filled slots end the list.
    if (token <= kLastCondition)
      ok = TestCondition(body);
    else if (token >= kFirstAction && token <= kLastToken)
      ok = ApplyFlow(PerformAction(body), call, inOr, end);
    else
      ReportIllegal(slot, call.Index);
    if (end == ListEnd::ReturnNow) return end;
    if (negate) ok = !ok;

    pos += parameters + 1;
    if (inOr) {
      groupAll = groupAll && ok;
      // Inside a group a failure is only noted in groupAll; the loop has to go on to reach a later
      // alternative.
      ok = true;
      if (ClosesGroup(command, pos)) {
        ok = orSoFar || groupAll;
        inOr = false;
        orSoFar = false;
      }
    }
    if (LowByte(Slot(command, pos)) == kTokenOr) {
      if (call.Trace) TraceOr();
      // The first OR takes the result of the token before it, a later one that of the whole
      // alternative just finished. One success is kept until the group closes.
      orSoFar = orSoFar || (inOr ? groupAll : ok);
      inOr = true;
      ok = true;
      groupAll = true;
      ++pos;
    }
  }
  return end;
}

}  // namespace plyx

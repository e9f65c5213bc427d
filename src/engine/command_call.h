// The state of one RunCommands call, shared by the selection, the token
// loop, redirection and the trace.
#pragma once
#include "database/int16.h"
#include "database/text.h"

namespace plyx {

// A command record whose verb number is this or more is a redirection
// target, never selected by itself.
constexpr int kRedirectionTarget = 2000;
// A chain of redirections that comes back on itself would run for ever.
constexpr int kMaxRedirections = 100;

struct CommandCall {
  // The caller's words; a redirection writes the new ones here.
  ShortText& Verb;
  ShortText& Noun;
  ShortText& Object;
  bool Trace = false;  // flag 0 as it was when the call began
  int Index = 0;       // the command being considered
  int Last = -1;       // the last command of the verb's range
  int Redirections = 0;
};

// How a command's token list ended for the selection around it.
enum class ListEnd {
  NextCommand,  // selection goes on after Index
  ReturnNow,    // this call of RunCommands ends at once
};

// The range of commands filed under a verb number: none (0, -1) for a
// number outside the tables.
void CommandRange(int verbNumber, int& first, int& last);
// A start index kept within 0..CommandCount.
int ClampIndex(int index);

}  // namespace plyx

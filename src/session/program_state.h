// Every piece of the running program's state at once: the world and its
// tables, the sentence, the turn, the session, the UNDO history, the
// random numbers, the transcript switch, the colours and the line
// editor's modes.
#pragma once

namespace plyx {

// Gives all of it the values a program has before start-up, with the verb
// table filled in as start-up fills it; for a fresh game in the same
// process and for tests. The console and the keyboard stream are the
// console's own and are left alone.
void ResetProgramState();

}  // namespace plyx

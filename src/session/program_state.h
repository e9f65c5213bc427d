// Every piece of the running program's state at once: the world and its
// tables, the sentence, the turn, the session, the UNDO history, the
// random numbers and the console state.
#pragma once

namespace plyx {

// Gives all of it the values a program has before start-up, with the verb
// table filled in as start-up fills it; for a fresh game in the same
// process and for tests. Which console is current is left alone.
void ResetProgramState();

}  // namespace plyx

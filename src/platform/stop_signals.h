// Ctrl-C, termination and hang-up, caught for the whole run. A handler
// only notes the signal; the console's next wait for a key turns it into
// the end of input (interrupt, quit, termination: the game ends as when
// standard input ends) or into the quiet end of the program (hang-up:
// nobody is left to read a report).
#pragma once

namespace plyx {

// Installs the handlers; called once, before any console is opened, so
// that the terminal library finds them and keeps its own out. Output that
// goes away (SIGPIPE) and a file-size limit (SIGXFSZ) are caught too, so
// that they fail the write instead of killing the program.
void CatchStopSignals();

// A stop signal has arrived.
bool StopRequested();

// Throws what an arrived stop signal means (ProgramEnd for a hang-up,
// EndOfInput otherwise); returns when none has arrived.
void EndIfStopRequested();

// Waits until the file descriptor has input (or its end) to read; false
// when a signal came first. A stop signal that arrives at any moment of
// the call ends the wait: none can slip in between the test and the wait.
bool WaitForInput(int fd);
// The same until the file descriptor takes output.
bool WaitForOutput(int fd);

}  // namespace plyx

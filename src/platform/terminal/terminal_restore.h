// Putting the terminal back as it was found, on every way out: at the end,
// at std::exit, after a fault signal (the handler uses async-signal-safe
// calls only, so the reset text and the terminal's modes are prepared when
// the library starts), and while the program is suspended by Ctrl-Z.
#pragma once

namespace plyx {

// Starts the terminal library on standard output and input with all of
// the above prepared; false when it cannot drive the terminal, which is
// then as it was.
bool StartCurses();

// Ends the library: the terminal, its modes and the program's signal
// actions as they were before it started. Does nothing when it is not
// running.
void EndCurses();

// Ctrl-Z: the terminal as found while the program is stopped, as a job of
// the shell; the library's modes come back with the next drawing, which
// the caller makes of the whole screen.
void SuspendCurses();

}  // namespace plyx

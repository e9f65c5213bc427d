// The stop signals in the web page: there are none. A page is closed, not
// interrupted; the page ends a running game through the end of its input.
#include "platform/stop_signals.h"

namespace plyx {

void CatchStopSignals() {}
bool StopRequested() { return false; }
void EndIfStopRequested() {}
bool WaitForInput(int) { return true; }
bool WaitForOutput(int) { return true; }

}  // namespace plyx

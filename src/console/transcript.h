// The printer transcript behind SCRIPT and UNSCRIPT, and the copy of the
// order-form file.
#pragma once

namespace plyx {

// The status of printer port 0 is exactly 0x90.
bool PrinterReady();
// SCRIPT: the transcript on when the printer is ready, else the not-ready
// line and no change.
void StartScript();
// UNSCRIPT: the transcript off.
void StopScript();
// Copies "ORDERFRM.QVL" to GameOutput with the transcript on for the copy.
void PrintOrderForm();

}  // namespace plyx

// The disk-swap dialogue of SAVE and RESTORE: the Return wait and the
// request for the game disk.
#pragma once

namespace plyx {

// "Hit RETURN when ready to proceed " and one line of the console's own
// line input, whose text is discarded.
void WaitForReturnToProceed();

// Asks for the game disk until the game's description file is in the
// current directory again; SAVE's form writes an empty line after each wait.
enum class DiskRequestForm { Save, Restore };
void AskForGameDisk(DiskRequestForm form);

}  // namespace plyx

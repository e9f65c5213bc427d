/*
 * Prompts the player and returns only once the game's description file can be opened.
 */
#include "saves/game_disk.h"

#include "console/game_output.h"
#include "database/session_state.h"
#include "platform/console.h"
#include "platform/files.h"

namespace plyx {

void WaitForReturnToProceed() {
  GameWrite("Hit RETURN when ready to proceed ");
  TheConsole().ReadLine();
}

void AskForGameDisk(DiskRequestForm form) {
  // The file is tested after the wait, so the request appears at least once.
  do {
    GameWriteLine(" ");
    GameWriteLine("Please re-insert the Adventure Game Disk now.");
    GameWriteLine(" ");
    WaitForReturnToProceed();
    if (form == DiskRequestForm::Save) GameWriteLine(" ");
  } while (!CanOpenForReading(Session().BaseName + ".D$$"));
}

}  // namespace plyx

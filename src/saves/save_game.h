// SAVE: the name question, the overwrite question, the disk-space check
// and the saved-game file written whole or not at all.
#pragma once

namespace plyx {

void SaveGame();

}  // namespace plyx

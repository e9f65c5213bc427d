// The yes/no question of the conditions PlayerSaysYes and PlayerSaysNo.
#pragma once

namespace plyx {

// Writes "Please answer Yes or No: ", reads one line and gives its first
// character in upper case; '\0' for an empty reply, which is neither
// answer. At end of input the read unwinds, and the game ends.
char AskYesNo();

}  // namespace plyx

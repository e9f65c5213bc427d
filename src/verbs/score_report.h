// The score report: shown by SCORE during play, by the game's own actions,
// and once more when the game ends.
#pragma once

namespace plyx {

// The death and winning lines when they hold, then the rooms visited, the
// score out of the possible score and the saves and restores. Changes
// nothing.
void ShowScoreReport();

}  // namespace plyx

// Play after start-up: the first room, the main loop and the end.
#pragma once

namespace plyx {

// Describes the first room and plays line after line until the game ends,
// then shows the report.
void RunGame();

// Line after line until the game is over, then the report: RunGame after
// the first room. The library layer enters it again after putting a
// snapshot back.
void ContinueGame();

// One typed line: the prompt, the read, and the whole-line commands or the
// simple commands of the line.
void PlayLine();

}  // namespace plyx

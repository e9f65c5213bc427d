// Play after start-up: the first room, the main loop and the end.
#pragma once

namespace plyx {

// Describes the first room and plays line after line until the game ends,
// then shows the report.
void RunGame();

// One typed line: the prompt, the read, and the whole-line commands or the
// simple commands of the line.
void PlayLine();

}  // namespace plyx

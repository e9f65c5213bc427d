// Play after start-up: the first room and the turn loop.
#pragma once

namespace plyx {

void RunGame();

}  // namespace plyx

// What players will see that the author may not mean, found in the source:
// a noun without an adjective (the game's texts print "the", the empty
// adjective and the name: two blanks), and points a meta-command gives
// every time it runs.
#pragma once
#include <string>
#include <vector>

#include "game_model.h"

namespace plyx::gamewriter {

struct Warning {
  int Line = 0;  // of the record in the source
  std::string Text;
};

std::vector<Warning> WhatPlayersWillSee(const Game& game);

}  // namespace plyx::gamewriter

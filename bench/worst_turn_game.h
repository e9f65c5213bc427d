// The worst legal turn: a game whose every-turn pass asks one question 15
// times in each of 398 commands, whose last every-turn command clears a
// flag and redirects back to the same commands (so that all of the
// redirection guard's rounds run), with 100 open nouns in a chain and 100
// creatures inside the deepest, and WAIT's own command range spanning all
// 400 commands. Written by the game-file writer.
#pragma once
#include <string>

namespace plyx::bench {

enum class WorstQuestion {
  Score,      // ScoreAbove -32768: the score, a walk over every thing
  Load,       // LoadAbove -32768: the carried load, a walk over every noun
  DeepThing,  // ThingNowhere of the deepest noun: down the whole chain each time
};

// The source of the game; with `loop`, the first noun of the chain lies in
// the last, so that every walk down the chain goes round to its limit.
std::string WorstTurnSource(WorstQuestion question, bool loop, const std::string& name);

}  // namespace plyx::bench

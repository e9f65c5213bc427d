// One WAIT in the worst legal game (worst_turn_game.h), in each of its
// forms: the score asked for 15 times in each of 398 commands through all
// the redirection rounds, the carried load the same way, and the load with
// the chain of containers looping back on itself.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_console.h"
#include "database/loader.h"
#include "database/verb_table.h"
#include "database/world.h"
#include "largest_game.h"
#include "parser/sentence.h"
#include "session/run_game.h"
#include "session/turn_state.h"
#include "session/undo.h"
#include "support/scratch_dir.h"
#include "worst_turn_game.h"

namespace plyx::bench {
namespace {

void BM_WorstTurn(benchmark::State& state, WorstQuestion question, bool loop, const char* name) {
  std::string error;
  // The largest game's scratch directory stays current: the games lie beside it.
  if (!LoadLargestGame(error) ||
      !test_support::WriteGameHere(WorstTurnSource(question, loop, name), error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  ResetWorld();
  ResetSentence();
  ResetTurn();
  InitVerbTable();
  ForgetUndo();
  if (!LoadGame(name, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  RoundConsole console;
  State().LastDescribedRoom = State().CurrentRoom;
  for (auto _ : state) {
    console.Renew(state, Typed("WAIT"));
    PlayLine();
  }
}
BENCHMARK_CAPTURE(BM_WorstTurn, Score, WorstQuestion::Score, false, "WORSTS")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WorstTurn, Load, WorstQuestion::Load, false, "WORSTL")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WorstTurn, LoadLoop, WorstQuestion::Load, true, "WORSTLL")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WorstTurn, ScoreLoop, WorstQuestion::Score, true, "WORSTSL")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plyx::bench

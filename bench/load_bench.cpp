// Loading the largest game the files can hold: every record, the command
// ranges and the text ranges.
#include <benchmark/benchmark.h>

#include <string>

#include "database/loader.h"
#include "database/world.h"
#include "largest_game.h"

namespace plyx::bench {
namespace {

void BM_LoadLargestGame(benchmark::State& state) {
  std::string error;
  if (!LoadLargestGame(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  if (State().MaxRoom != kLastRoom || State().MaxNoun != kLastNoun ||
      State().MaxCreature != kLastCreature) {
    state.SkipWithError("the game is not of the largest size");
    return;
  }
  for (auto _ : state) {
    ResetWorld();
    bool loaded = LoadGame(LargestGameName(), error);
    benchmark::DoNotOptimize(loaded);
  }
}
BENCHMARK(BM_LoadLargestGame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plyx::bench

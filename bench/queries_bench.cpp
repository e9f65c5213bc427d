// The world queries over the whole noun table, with one chain of open
// containers 60 deep carried by the player.
#include <benchmark/benchmark.h>

#include <string>

#include "database/queries.h"
#include "database/world.h"
#include "largest_game.h"

namespace plyx::bench {
namespace {

// Every loose thing carried, and the outermost container of the chain too.
bool CarryEverything(benchmark::State& state) {
  std::string error;
  if (!LoadLargestGame(error)) {
    state.SkipWithError(error.c_str());
    return false;
  }
  for (int16 n = kFirstNoun; n <= kFirstContainer; ++n) MoveThing(n, kCarried);
  if (TopLocation(kLastNoun) != kCarried) {
    state.SkipWithError("the deepest thing is not carried");
    return false;
  }
  return true;
}

void BM_CarriedWeightDeepContainers(benchmark::State& state) {
  if (!CarryEverything(state)) return;
  if (CarriedWeight() != kLastNoun - kFirstNoun + 1) {
    state.SkipWithError("not every thing counts");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(CarriedWeight());
}
BENCHMARK(BM_CarriedWeightDeepContainers);

void BM_CarriedSizeDeepContainers(benchmark::State& state) {
  if (!CarryEverything(state)) return;
  for (auto _ : state) benchmark::DoNotOptimize(CarriedSize());
}
BENCHMARK(BM_CarriedSizeDeepContainers);

// IsPresent of every noun and creature, as listings and the parser ask.
void BM_IsPresentEveryThing(benchmark::State& state) {
  if (!CarryEverything(state)) return;
  for (auto _ : state) {
    int present = 0;
    for (int16 n = kFirstNoun; n <= kLastCreature; ++n) present += IsPresent(n) ? 1 : 0;
    benchmark::DoNotOptimize(present);
  }
}
BENCHMARK(BM_IsPresentEveryThing);

void BM_WouldContainItselfDeepest(benchmark::State& state) {
  if (!CarryEverything(state)) return;
  for (auto _ : state) benchmark::DoNotOptimize(WouldContainItself(kFirstContainer, kLastNoun));
}
BENCHMARK(BM_WouldContainItselfDeepest);

}  // namespace
}  // namespace plyx::bench

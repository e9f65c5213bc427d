// The library layer's valid actions on the largest game the files can
// hold: 40 things and 100 creatures in the start room, so every verb is
// tried with 140 words. One whole answer, as a client asks for it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "api/game.h"
#include "largest_game.h"
#include "support/scratch_dir.h"

namespace plyx::bench {
namespace {

void BM_ValidActionsLargestGame(benchmark::State& state) {
  test_support::ScratchDirectory directory;
  std::string error;
  if (!test_support::WriteGameHere(LargestGameSource(), error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  auto opened = api::Game::Open(LargestGameName(), 1);
  if (!opened.value) {
    state.SkipWithError(opened.error.c_str());
    return;
  }
  api::Game& game = **opened.value;
  // Past the introduction's pauses and the instructions question.
  for (int reads = 0; reads < 50 && game.CurrentStatus().waiting != api::Waiting::Command; ++reads)
    game.Play(game.CurrentStatus().waiting == api::Waiting::YesNo ? "n" : "");
  std::size_t found = 0;
  for (auto _ : state) {
    auto actions = game.ValidActions();
    if (!actions.value) {
      state.SkipWithError(actions.error.c_str());
      return;
    }
    found = actions.value->size();
  }
  state.counters["actions"] = static_cast<double>(found);
}
BENCHMARK(BM_ValidActionsLargestGame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plyx::bench

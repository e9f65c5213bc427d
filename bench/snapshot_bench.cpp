// Snapshots of the largest game: taking one, playing 1, 10 or 100 lines of
// the benchmark session, and restoring it (only the taking and restoring
// are timed); and rounds of peeks as the valid actions make them (take,
// play one line, restore, for each of the session's lines).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench_console.h"
#include "database/change_journal.h"
#include "largest_game.h"
#include "session/run_game.h"
#include "session/undo.h"
#include "session/undo_snapshot.h"

namespace plyx::bench {
namespace {

const std::vector<std::string>& SessionLines() {
  static const std::vector<std::string> lines = {"LOOK",  "WAIT",      "GET GEMAA",    "DROP GEMAA",
                                                 "NORTH", "SOUTH",     "INVENTORY",    "EXAMINE GEMAB"};
  return lines;
}

bool Start(benchmark::State& state, RoundConsole& console) {
  std::string error;
  if (!LoadLargestGame(error)) {
    state.SkipWithError(error.c_str());
    return false;
  }
  ForgetUndo();
  console.Reset("");
  State().LastDescribedRoom = State().CurrentRoom;
  return true;
}

void Play(RoundConsole& console, const std::string& line) {
  console.Reset(Typed(line));
  PlayLine();
}

void BM_SnapshotAndRestore(benchmark::State& state) {
  RoundConsole console;
  if (!Start(state, console)) return;
  const auto lines = static_cast<std::size_t>(state.range(0));
  std::size_t next = 0;
  std::uint64_t kept = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const GameSnapshot snapshot = GameSnapshot::Take();
    auto taken = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < lines; ++i) Play(console, SessionLines()[next++ % SessionLines().size()]);
    kept += KeptChangeCount();
    const auto restoring = std::chrono::steady_clock::now();
    if (!snapshot.Restore()) {
      state.SkipWithError("the snapshot could not be restored");
      return;
    }
    const auto done = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>((taken - start) + (done - restoring)).count());
  }
  state.counters["journal entries"] =
      benchmark::Counter(static_cast<double>(kept), benchmark::Counter::kAvgIterations);
}
// Only the taking and restoring count toward the time, so the number of
// rounds is fixed: the lines played between them would otherwise be played
// until the timed part alone fills the benchmark's time.
BENCHMARK(BM_SnapshotAndRestore)->Arg(1)->Iterations(20000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SnapshotAndRestore)->Arg(10)->Iterations(5000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SnapshotAndRestore)->Arg(100)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One round of peeks: every line of the session tried from the same point
// and taken back, as the valid actions do.
void BM_PeekRound(benchmark::State& state) {
  RoundConsole console;
  if (!Start(state, console)) return;
  for (auto _ : state) {
    for (const std::string& line : SessionLines()) {
      const GameSnapshot snapshot = GameSnapshot::Take();
      console.Renew(state, Typed(line));
      PlayLine();
      snapshot.Restore();
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(SessionLines().size()));
}
BENCHMARK(BM_PeekRound)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plyx::bench

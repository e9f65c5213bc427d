// One typed line through the main loop's real code: the prompt and status
// line, the line editor reading from the scripted console, the analysis,
// the meta-command passes, the built-in verb, the creatures' turn and the
// room description, in the largest game.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_console.h"
#include "database/world.h"
#include "largest_game.h"
#include "session/line_commands.h"
#include "session/run_game.h"

namespace plyx::bench {
namespace {

bool Start(benchmark::State& state, RoundConsole& console) {
  std::string error;
  if (!LoadLargestGame(error)) {
    state.SkipWithError(error.c_str());
    return false;
  }
  console.Reset("");
  State().LastDescribedRoom = State().CurrentRoom;
  return true;
}

// Plays `lines` once untimed and checks the world is back where it was,
// so that every timed round does the same work.
bool SameAfterRound(benchmark::State& state, RoundConsole& console,
                    const std::vector<std::string>& lines) {
  const int16 room = State().CurrentRoom;
  const int16 carried = State().CarriedCount;
  for (const std::string& line : lines) {
    console.Reset(Typed(line));
    PlayLine();
  }
  if (State().CurrentRoom != room || State().CarriedCount != carried || GameIsOver()) {
    state.SkipWithError("a round does not bring the world back");
    return false;
  }
  return true;
}

void PlayRounds(benchmark::State& state, const std::vector<std::string>& lines) {
  RoundConsole console;
  if (!Start(state, console) || !SameAfterRound(state, console, lines)) return;
  for (auto _ : state) {
    for (const std::string& line : lines) {
      console.Renew(state, Typed(line));
      PlayLine();
    }
  }
}

// The full description of a room holding 40 things and 100 creatures.
void BM_TurnLook(benchmark::State& state) { PlayRounds(state, {"LOOK"}); }
BENCHMARK(BM_TurnLook)->Unit(benchmark::kMicrosecond);

void BM_TurnWait(benchmark::State& state) { PlayRounds(state, {"WAIT"}); }
BENCHMARK(BM_TurnWait)->Unit(benchmark::kMicrosecond);

// Picks up the 40 things of the room, then puts them all down again.
void BM_TurnGetAllDropAll(benchmark::State& state) {
  RoundConsole probe;
  std::string error;
  if (LoadLargestGame(error)) {
    probe.Reset(Typed("GET ALL"));
    PlayLine();
    if (State().CarriedCount != kLooseThings) {
      state.SkipWithError("GET ALL did not take every thing");
      return;
    }
  }
  PlayRounds(state, {"GET ALL", "DROP ALL"});
}
BENCHMARK(BM_TurnGetAllDropAll)->Unit(benchmark::kMicrosecond);

// North and back with 100 followers; verbose, so each arrival prints the
// room's whole description and lists everyone who came along.
void BM_TurnMoveWithFollowers(benchmark::State& state) {
  RoundConsole console;
  if (!Start(state, console)) return;
  State().Verbose = true;
  if (!SameAfterRound(state, console, {"NORTH", "SOUTH"})) return;
  const CreatureRecord* last = CreatureAt(kLastCreature);
  if (last == nullptr || last->Location != kFirstRoom) {
    state.SkipWithError("the followers did not come back");
    return;
  }
  for (auto _ : state) {
    for (const char* line : {"NORTH", "SOUTH"}) {
      console.Renew(state, Typed(line));
      PlayLine();
    }
  }
}
BENCHMARK(BM_TurnMoveWithFollowers)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plyx::bench

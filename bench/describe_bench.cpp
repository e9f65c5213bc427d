// Printing a long room description from the description file, every line
// holding markers for variables, counters and the command's words.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_console.h"
#include "database/world.h"
#include "descriptions/description_printer.h"
#include "largest_game.h"
#include "parser/sentence.h"

namespace plyx::bench {
namespace {

void BM_PrintLongRoomDescription(benchmark::State& state) {
  std::string error;
  if (!LoadLargestGame(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (int i = 0; i < 26; ++i) {
    State().Variables[i] = static_cast<int16>(1000 + i);
    State().Counters[i] = static_cast<int16>(i);
  }
  Sentence().TypedVerb = "POLISH";
  Sentence().ParsedNoun = "GEMAA";
  RoundConsole console;
  console.Reset(Typed(""));
  ShowDescription(TextKind::RoomDescription, kLastRoom);
  if (console.Console().Text().find("1001 steps") == std::string::npos) {
    state.SkipWithError("the markers were not filled in");
    return;
  }
  for (auto _ : state) {
    console.Renew(state, Typed(""));
    State().LinesSincePause = 0;
    ShowDescription(TextKind::RoomDescription, kLastRoom);
  }
}
BENCHMARK(BM_PrintLongRoomDescription)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plyx::bench

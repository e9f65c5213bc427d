// A fresh scripted console for each round of a benchmark, made while the
// clock is stopped: what the game writes piles up in the console, and a
// long run must not grow it without end.
#pragma once
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "platform/console.h"
#include "platform/scripted/scripted_console.h"

namespace plyx::bench {

// Enough Returns after the typed lines for every "Hit <RETURN>" pause of
// a long listing.
inline std::string Typed(const std::string& line) { return line + '\r' + std::string(64, '\r'); }

class RoundConsole {
 public:
  ~RoundConsole() { SetConsole(nullptr); }
  // Outside the timed part: a new console holding `keys`.
  void Renew(benchmark::State& state, std::string keys) {
    state.PauseTiming();
    Reset(std::move(keys));
    state.ResumeTiming();
  }
  void Reset(std::string keys) {
    console_.emplace(std::move(keys));
    SetConsole(&*console_);
  }
  const ScriptedConsole& Console() const { return *console_; }

 private:
  std::optional<ScriptedConsole> console_;
};

}  // namespace plyx::bench

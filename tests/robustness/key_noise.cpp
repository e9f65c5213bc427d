// Plays the demo game with typed input that is mostly noise: control
// characters, Esc followed by any byte, NUL, bytes 128..255, very long
// lines, runs of Backspace, "?" and the function and cursor keys, mixed
// with a few real words. Every session must end with status 0, in time,
// with nothing on the error output. Same seed, same keys, on every run;
// PLYX_KEY_NOISE_SESSIONS sets how many sessions are played;
// PLYX_KEEP_KEY_NOISE=1 keeps every session's keys and output.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "child_runs.h"
#include "scratch_game.h"

namespace fs = std::filesystem;
using namespace plyx_robustness;

namespace {

constexpr std::uint32_t kSeed = 20240612;
constexpr int kDefaultSessions = 60;
constexpr int kPiecesPerSession = 600;

const std::vector<std::string> kWords = {
    "LOOK", "N", "S", "W", "DOWN", "UP", "GET LAMP", "GET ALL", "DROP ALL", "I", "OPEN CHEST",
    "EXAMINE TOAD", "HELP", "SCORE", "AGAIN", "SAVE", "RESTORE", "SCRIPT", "UNSCRIPT",
    "CROAK", "AMARANTH", "PUT KEY IN BASKET", "QUIT", "Y", "N", "ORDER", "PRINT", "COLORS"};

std::string Piece(std::mt19937& random) {
  auto below = [&](unsigned n) { return static_cast<unsigned>(random() % n); };
  switch (below(12)) {
    case 0: return std::string(1, static_cast<char>(below(32)));  // a control character
    case 1: return std::string("\x1b") + static_cast<char>(below(256));
    case 2: return std::string(1, '\0');
    case 3: {
      std::string high;
      for (unsigned i = 1 + below(6); i > 0; --i) high += static_cast<char>(128 + below(128));
      return high;
    }
    case 4: {  // a very long line, sometimes without its Return
      std::string line(200 + below(3000), static_cast<char>('A' + below(26)));
      return below(2) == 0 ? line + "\n" : line;
    }
    case 5: return std::string(1 + below(120), below(2) == 0 ? '\x08' : '\x7f');
    case 6: return below(2) == 0 ? "?" : "?\n";
    case 7: return std::string("\x1b") + static_cast<char>(59 + below(25));  // F1..F10, cursor keys
    case 8: return std::string(1, static_cast<char>(below(256)));
    case 9: return below(2) == 0 ? "\r\n" : "\r";
    default: return kWords[below(static_cast<unsigned>(kWords.size()))] + "\n";
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: key-noise PLYX GAME WORKDIR\n";
    return 2;
  }
  const fs::path plyx = fs::absolute(argv[1]);
  const fs::path game = fs::absolute(argv[2]);
  const fs::path work = fs::absolute(argv[3]);
  fs::remove_all(work);
  fs::create_directories(work);

  const int sessions = CountFromEnvironment("PLYX_KEY_NOISE_SESSIONS", kDefaultSessions);
  std::mt19937 random(kSeed);
  std::vector<ChildRun> runs;
  for (int s = 0; s < sessions; ++s) {
    // Each session plays its own copy of the game, so that a SAVE or
    // SCRIPT typed by chance writes there, never beside the built game
    // nor into another session's files.
    const fs::path dir = work / ("session" + std::to_string(s));
    const fs::path copy = CopyGame(game, dir);
    const fs::path input = dir / "typed.bin";
    {
      std::ofstream out(input, std::ios::binary);
      out << "\nn\n";  // past the introduction and the instructions question
      for (int i = 0; i < kPiecesPerSession; ++i) out << Piece(random);
    }
    runs.push_back({{plyx.string(), "--plain", "--no-delay", "--seed", std::to_string(s + 1),
                     "--printer", (dir / "printer.txt").string(), copy.string()},
                    input, dir / "output.txt", dir / "errors.txt"});
  }

  const std::vector<ChildResult> results = RunAll(runs, RunWidth(), std::chrono::seconds(60));
  int failures = 0;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const std::string problem = ProblemOf(results[i], runs[i]);
    if (!problem.empty()) {
      ++failures;
      std::cerr << "session " << i << " (input " << runs[i].input << "): " << problem << "\n";
    }
  }
  std::cout << runs.size() << " sessions of key noise, " << failures << " failed\n";
  if (failures == 0 && std::getenv("PLYX_KEEP_KEY_NOISE") == nullptr) fs::remove_all(work);
  return failures == 0 ? 0 : 1;
}

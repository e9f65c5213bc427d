// plyx-test: plays walkthrough files against a game and says which pass.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "command_words.h"
#include "walkthrough.h"

namespace {

constexpr const char* kUsage =
    "Usage: plyx-test [OPTIONS] GAME FILE...\n"
    "Plays each walkthrough FILE against GAME (a path and base name, as plyx\n"
    "takes it) and reports the lines whose answers differ from the file's.\n"
    "\n"
    "  --seed=N     the random numbers' seed for every file (else the file's\n"
    "               seed: line, else 1)\n"
    "  --saved=FILE start every file from this saved game (else the file's\n"
    "               saved: line)\n"
    "  --help       show this help and exit\n"
    "  --version    show the version and exit\n"
    "\n"
    "Exit status: 0 when every file passed, 1 when any failed, 2 on a usage\n"
    "error.\n";

// Returns the status for a usage error, so that main can report and leave in one statement. The
// message goes to the error stream, while --help prints the same text as ordinary output.
int Usage(const std::string& why) {
  std::cerr << "plyx-test: " << why << "\n" << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  plyx::author::RunOptions options;
  std::vector<std::string> words;
  // The whole command line is read before anything is played, so options may also stand after the
  // files, and a bad one at the end still stops the run before the first game.
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    std::string value;
    if (word == "--help") {
      std::cout << kUsage;
      return 0;
    } else if (word == "--version") {
      std::cout << "plyx-test " << PLYX_VERSION << "\n";
      return 0;
    } else if (plyx::author::OptionValue(word, "--seed", value)) {
      unsigned long seed = 0;
      // The upper bound is the largest 32-bit number, so the cast below loses nothing.
      if (!plyx::author::WholeNumber(value, 0xFFFFFFFFUL, seed))
        return Usage("the seed is a whole number from 0 to 4294967295, not \"" + value + "\"");
      options.seed = static_cast<std::uint32_t>(seed);
    } else if (plyx::author::OptionValue(word, "--saved", value)) {
      if (value.empty()) return Usage("--saved needs a file");
      options.saved = value;
    } else if (word.size() > 1 && word[0] == '-') {
      return Usage("unknown option " + word);
    } else {
      // A lone "-" also lands here, since only longer words beginning with a dash are taken as
      // options.
      words.push_back(word);
    }
  }
  // words[0] is the game and the rest are the walkthrough files.
  if (words.size() < 2) return Usage("a game and at least one walkthrough file are needed");
  int passed = 0, failed = 0;
  for (std::size_t i = 1; i < words.size(); ++i) {
    plyx::author::Walkthrough walk;
    std::string error;
    std::vector<std::string> failures;
    // A file that cannot be read counts as failed and the run goes on with the next. Its message
    // lacks the line end that the blocks from RunWalkthrough bring with them, so one is added.
    if (!plyx::author::ReadWalkthrough(words[i], walk, error)) failures.push_back(error + "\n");
    else failures = plyx::author::RunWalkthrough(words[0], walk, options);
    for (const std::string& failure : failures) std::cout << failure;
    std::cout << (failures.empty() ? "PASS " : "FAIL ") << words[i] << "\n";
    // The conditional yields the variable itself, not a copy, so the increment reaches the right
    // counter.
    ++(failures.empty() ? passed : failed);
  }
  std::cout << passed << " passed, " << failed << " failed\n";
  return failed == 0 ? 0 : 1;
}

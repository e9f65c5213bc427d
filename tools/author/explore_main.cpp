// plyx-explore: walks a game breadth-first over its valid actions and
// reports what no player reached.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "command_words.h"
#include "explorer.h"

namespace {

constexpr const char* kUsage =
    "Usage: plyx-explore [OPTIONS] GAME\n"
    "Walks GAME (a path and base name, as plyx takes it) breadth-first from\n"
    "its first command over the valid actions and reports the rooms, things\n"
    "and points no walk reached, the wins, deaths and endings with their\n"
    "shortest lines, and the dead ends from which no win can be reached.\n"
    "\n"
    "  --seed=N      the random numbers' seed (default 1)\n"
    "  --states=N    the budget of states (default 20000)\n"
    "  --seconds=N   the budget of seconds (default 60)\n"
    "  --json        the report as JSON\n"
    "  --map=svg     the explored map as SVG instead of the report\n"
    "  --wins=DIR    write each win as a walkthrough file DIR/win-N.walk\n"
    "  --help        show this help and exit\n"
    "  --version     show the version and exit\n"
    "\n"
    "A progress line is shown on the error output when it is a terminal.\n"
    "Exit status: 0 when the report was made, 2 on a usage error or a game\n"
    "that cannot be played.\n";

// Gives back the exit status, so main can report and leave in one statement.
int Usage(const std::string& why) {
  std::cerr << "plyx-explore: " << why << "\n" << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using plyx::author::OptionValue;
  using plyx::author::WholeNumber;
  plyx::author::ExploreOptions options;
  bool json = false, svg = false;
  std::string wins, game;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    std::string value;
    unsigned long number = 0;
    // Words are handled from left to right, so --help ends the run before later words are read,
    // but a wrong word ahead of it has already ended the run with 2.
    if (word == "--help") {
      std::cout << kUsage;
      return 0;
    } else if (word == "--version") {
      std::cout << "plyx-explore " << PLYX_VERSION << "\n";
      return 0;
    } else if (OptionValue(word, "--seed", value)) {
      // The upper limit is the largest 32-bit value, so the cast below loses nothing.
      if (!WholeNumber(value, 0xFFFFFFFFUL, number)) return Usage("the seed is a whole number from 0 to 4294967295");
      options.seed = static_cast<std::uint32_t>(number);
    } else if (OptionValue(word, "--states", value)) {
      // WholeNumber accepts 0, which is a good seed but no budget, hence the separate test here
      // and for --seconds.
      if (!WholeNumber(value, 10000000UL, number) || number == 0) return Usage("--states takes a number from 1 to 10000000");
      options.maxStates = number;
    } else if (OptionValue(word, "--seconds", value)) {
      if (!WholeNumber(value, 86400UL, number) || number == 0) return Usage("--seconds takes a number from 1 to 86400");
      options.maxSeconds = static_cast<double>(number);
    } else if (word == "--json") {
      json = true;
    } else if (OptionValue(word, "--map", value)) {
      if (value != "svg") return Usage("--map takes svg");
      svg = true;
    } else if (OptionValue(word, "--wins", value)) {
      if (value.empty()) return Usage("--wins needs a directory");
      wins = value;
    } else if (word.size() > 1 && word[0] == '-') {
      // "--seed 5" also ends here, because OptionValue needs the "=" in the same word. A lone "-"
      // is too short for this test and is taken as the game.
      return Usage("unknown option " + word);
    } else if (game.empty()) {
      game = word;
    } else {
      return Usage("one game at a time");
    }
  }
  if (game.empty()) return Usage("a game is needed");
  // Made absolute before the walk, so a change of the current directory during it could not move
  // the place the files go to.
  if (!wins.empty()) wins = std::filesystem::absolute(wins).string();

  const bool terminal = isatty(STDERR_FILENO) != 0;
  // Stays empty when the error output is no terminal, so a log or a pipe gets no progress text.
  plyx::author::Progress progress;
  if (terminal)
    progress = [](std::size_t states, int depth, std::size_t rooms, int best) {
      // The carriage return goes back to the start of the line, so each call writes over the one
      // before.
      std::fprintf(stderr, "\rstates %zu, depth %d, rooms %zu, best score %d ", states, depth, rooms, best);
    };
  plyx::author::Report report;
  std::string error;
  const bool explored = plyx::author::Explore(game, options, progress, report, error);
  // Ends the progress line, after a failure too, so that the error or the report starts on a line
  // of its own.
  if (terminal) std::fprintf(stderr, "\n");
  if (!explored) {
    std::cerr << "plyx-explore: " << game << ": " << error << "\n";
    return 2;
  }
  // The walkthroughs are written before the report, so a file that cannot be written ends the run
  // with 2 and no report on the standard output.
  if (!wins.empty()) {
    std::error_code made;
    // This form does not throw. If the directory is still missing, opening the first file below
    // fails and is reported there.
    std::filesystem::create_directories(wins, made);
    for (std::size_t i = 0; i < report.wins.size(); ++i) {
      // Files are numbered from 1: wins[0] goes to win-1.walk.
      const std::string path = wins + "/win-" + std::to_string(i + 1) + ".walk";
      std::ofstream out(path, std::ios::binary);
      out << plyx::author::WinWalkthrough(report, report.wins[i]);
      if (!out) {
        std::cerr << "plyx-explore: cannot write " << path << "\n";
        return 2;
      }
    }
  }
  // The map takes the place of the report, so --map=svg wins over --json when both are given.
  if (svg) std::cout << plyx::author::ReportSvg(report);
  else std::cout << (json ? plyx::author::ReportJson(report) : plyx::author::ReportText(report));
  return 0;
}

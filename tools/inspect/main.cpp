// plyx-inspect [--check | --json | --map[=svg FILE]] GAME
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>

#include "gamewriter/source_escapes.h"
#include "inspect.h"
#include "platform/child_process.h"

namespace {

const char* kUsage =
    "usage: plyx-inspect [--check | --json | --map | --map=svg FILE] GAME\n"
    "  GAME            the game's base name, with its directory (as plyx takes it)\n"
    "  (no option)     print the game as a source for plyx-gamewriter\n"
    "  --check         one line for each problem; exit status 1 when there is any\n"
    "  --json          print the game as JSON\n"
    "  --map           print the rooms and exits as a Graphviz (DOT) graph\n"
    "  --map=svg FILE  draw the map into FILE with Graphviz's dot\n";

// Returns 2, the status main also gives when the game cannot be loaded, which leaves 1 for
// problems found by --check and for a map that could not be drawn.
int Usage() {
  std::fputs(kUsage, stderr);
  return 2;
}

// Draws the map with dot; the DOT text goes through a scratch file so that
// no shell ever sees the file name.
int DrawMap(const std::string& dot, const std::string& file) {
  if (!plyx::ProgramOnPath("dot")) {
    std::fprintf(stderr, "plyx-inspect: Graphviz's dot is not installed (Debian: apt install graphviz); "
                         "--map prints the graph as text instead\n");
    return 1;
  }
  // The random number keeps two runs at the same time from writing the same scratch file.
  std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("plyx-map-" + std::to_string(std::random_device{}()) + ".dot");
  {
    // The inner block ends the stream's life, which flushes and closes the file before dot reads
    // it.
    std::ofstream out(scratch, std::ios::binary);
    out << dot;
  }
  int status = plyx::RunChild("dot", {"-Tsvg", "-o", file, scratch.string()});
  // Removed before the status is looked at, so a failed drawing leaves no scratch file either.
  std::filesystem::remove(scratch);
  if (status != 0) {
    std::fprintf(stderr, "plyx-inspect: dot could not draw %s\n", file.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string mode, game, svgFile;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (a == "--check" || a == "--json" || a == "--map") {
      // The modes exclude each other, and giving the same one twice is refused as well.
      if (!mode.empty()) return Usage();
      mode = a;
    } else if (a == "--map=svg") {
      if (!mode.empty() || i + 1 >= argc) return Usage();
      mode = a;
      // An absolute path does not begin with '-', so dot cannot take the file name for an option.
      svgFile = std::filesystem::absolute(argv[++i]).string();
    } else if (!a.empty() && a[0] == '-') {
      return Usage();
    } else {
      // An empty argument also lands here and leaves game empty, so on its own it ends in the
      // usage text below.
      if (!game.empty()) return Usage();
      game = a;
    }
  }
  if (game.empty()) return Usage();
  std::string error;
  // This must come first: CheckLoadedGame and ModelOfLoadedGame take no argument and work on what
  // was loaded here.
  if (!plyx::inspect::LoadForInspection(game, error)) {
    std::fprintf(stderr, "plyx-inspect: %s\n", plyx::gamewriter::Shown(error).c_str());
    return 2;
  }
  if (mode == "--check") {
    std::vector<std::string> problems = plyx::inspect::CheckLoadedGame();
    // Names from the game may hold bytes a terminal would act on.
    for (const std::string& p : problems) std::cout << plyx::gamewriter::Shown(p) << "\n";
    return problems.empty() ? 0 : 1;
  }
  plyx::gamewriter::Game model = plyx::inspect::ModelOfLoadedGame();
  if (mode == "--json") std::cout << plyx::inspect::JsonOf(model);
  else if (mode == "--map") std::cout << plyx::inspect::MapOf(model);
  else if (mode == "--map=svg") return DrawMap(plyx::inspect::MapOf(model), svgFile);
  else std::cout << plyx::inspect::SourceOf(model);
  return 0;
}

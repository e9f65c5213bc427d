// plyx-gamewriter SOURCE OUTDIR: writes the game files of SOURCE into
// OUTDIR, then reads them back as plyx would and says what a player would
// trip over.
#include <cstdio>
#include <filesystem>
#include <string>

#include "gamewriter/gamewriter.h"
#include "inspect/inspect.h"

namespace {

const char* kUsage =
    "usage: plyx-gamewriter SOURCE OUTDIR\n"
    "Writes the game files of the game source SOURCE into the directory OUTDIR.\n"
    "The source format is described in plyx-gamewriter(5).\n";

// The written game as the player's loader sees it: one warning a problem.
int Warnings(const std::string& name, const std::string& outDir) {
  std::string error;
  std::filesystem::path here = std::filesystem::current_path();
  std::filesystem::path game = std::filesystem::absolute(std::filesystem::path(outDir) / name);
  int count = 0;
  if (!plyx::inspect::LoadForInspection(game.string(), error)) {
    std::fprintf(stderr, "plyx-gamewriter: warning: plyx cannot load %s: %s\n", name.c_str(), error.c_str());
    count = 1;
  } else {
    for (const std::string& problem : plyx::inspect::CheckLoadedGame()) {
      std::fprintf(stderr, "plyx-gamewriter: warning: %s\n", problem.c_str());
      ++count;
    }
  }
  std::filesystem::current_path(here);
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (argc != 3) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::string error;
  std::string name;
  if (!plyx::gamewriter::WriteGameFromFile(argv[1], argv[2], error, &name)) {
    std::fprintf(stderr, "plyx-gamewriter: %s\n", error.c_str());
    return 1;
  }
  Warnings(name, argv[2]);
  return 0;
}

// Writes the largest game the files can hold into a folder, for the
// benchmark scripts that play it with the real program.
#include <iostream>
#include <string>

#include "gamewriter/gamewriter.h"
#include "largest_game.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: plyx-largest-game OUTDIR\n";
    return 2;
  }
  std::string error;
  if (!plyx::gamewriter::WriteGameFromSource(plyx::bench::LargestGameSource(), argv[1], error)) {
    std::cerr << "plyx-largest-game: " << error << "\n";
    return 1;
  }
  std::cout << plyx::bench::LargestGameName() << "\n";
  return 0;
}

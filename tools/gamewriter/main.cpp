// plyx-gamewriter SOURCE OUTDIR: writes the game files of SOURCE into OUTDIR.
#include <cstdio>
#include <string>

#include "gamewriter/gamewriter.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: plyx-gamewriter SOURCE OUTDIR\n");
    return 2;
  }
  std::string error;
  if (!plyx::gamewriter::WriteGameFromFile(argv[1], argv[2], error)) {
    std::fprintf(stderr, "plyx-gamewriter: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

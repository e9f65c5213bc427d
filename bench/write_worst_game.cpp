// Writes one form of the worst legal turn's game into a folder, for
// measuring it with the real program: plyx-worst-game OUTDIR NAME
// score|load|deep [loop].
#include <iostream>
#include <string>

#include "gamewriter/gamewriter.h"
#include "worst_turn_game.h"

int main(int argc, char** argv) {
  using plyx::bench::WorstQuestion;
  const std::string kind = argc > 3 ? argv[3] : "";
  if ((argc != 4 && argc != 5) || (kind != "score" && kind != "load" && kind != "deep") ||
      (argc == 5 && std::string(argv[4]) != "loop")) {
    std::cerr << "usage: plyx-worst-game OUTDIR NAME score|load|deep [loop]\n";
    return 2;
  }
  const WorstQuestion question = kind == "score" ? WorstQuestion::Score
                                 : kind == "load" ? WorstQuestion::Load
                                                  : WorstQuestion::DeepThing;
  std::string error;
  if (!plyx::gamewriter::WriteGameFromSource(plyx::bench::WorstTurnSource(question, argc == 5, argv[2]),
                                             argv[1], error)) {
    std::cerr << "plyx-worst-game: " << error << "\n";
    return 1;
  }
  return 0;
}

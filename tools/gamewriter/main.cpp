// plyx-gamewriter SOURCE OUTDIR: writes the game files of SOURCE into
// OUTDIR, then reads them back as plyx would and warns about what a player
// would trip over, naming the source line of the record it is in (bytes a
// terminal would act on shown as escapes).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "gamewriter/game_model.h"
#include "gamewriter/warnings.h"
#include "gamewriter/source_escapes.h"
#include "inspect/inspect.h"

namespace {

namespace gw = plyx::gamewriter;

const char* kUsage =
    "usage: plyx-gamewriter SOURCE OUTDIR\n"
    "Writes the game files of the game source SOURCE into the directory OUTDIR.\n"
    "The source format is described in plyx-gamewriter(5).\n";

// The source line of each record the check can name.
std::string LineOf(const gw::Game& game, const plyx::inspect::Problem& p) {
  int line = 0;
  using K = plyx::inspect::Problem;
  if (p.Where == K::Record) {
    if (auto r = game.Rooms.find(p.Number); r != game.Rooms.end()) line = r->second.Line;
    if (auto n = game.Nouns.find(p.Number); n != game.Nouns.end()) line = n->second.Line;
    if (auto c = game.Creatures.find(p.Number); c != game.Creatures.end()) line = c->second.Line;
  } else if (p.Where == K::Message) {
    if (auto m = game.MessageLines.find(p.Number); m != game.MessageLines.end()) line = m->second;
  } else if (p.Where == K::Command) {
    int record = 0;
    for (const gw::CommandDef* c : gw::CommandsInFileOrder(game)) {
      if (++record == p.Number) line = c->Line;
      if (c->RedirectTarget) ++record;
    }
  }
  return line > 0 ? "line " + std::to_string(line) + ": " : "";
}

// The written game as the player's loader sees it: one warning a problem.
void Warn(const std::string& source, const gw::Game& game, const std::string& outDir) {
  std::string error;
  std::filesystem::path here = std::filesystem::current_path();
  std::filesystem::path files = std::filesystem::absolute(std::filesystem::path(outDir) / game.Name);
  if (!plyx::inspect::LoadForInspection(files.string(), error)) {
    std::fprintf(stderr, "plyx-gamewriter: warning: plyx cannot load %s: %s\n", game.Name.c_str(), gw::Shown(error).c_str());
  } else {
    for (const plyx::inspect::Problem& p : plyx::inspect::CheckProblems())
      std::fprintf(stderr, "plyx-gamewriter: warning: %s: %s%s\n", source.c_str(), LineOf(game, p).c_str(),
                   gw::Shown(p.Text).c_str());
  }
  std::filesystem::current_path(here);
  for (const gw::Warning& w : gw::WhatPlayersWillSee(game))
    std::fprintf(stderr, "plyx-gamewriter: warning: %s: %s%s\n", source.c_str(),
                 w.Line > 0 ? ("line " + std::to_string(w.Line) + ": ").c_str() : "", w.Text.c_str());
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
  const std::string source = argv[1], outDir = argv[2];
  std::ifstream in(source, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "plyx-gamewriter: cannot read %s\n", source.c_str());
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  gw::Game game;
  std::string error;
  if (!gw::ParseGame(text.str(), game, error) || !gw::WriteGameFiles(game, outDir, error)) {
    std::fprintf(stderr, "plyx-gamewriter: %s: %s\n", source.c_str(), error.c_str());
    return 1;
  }
  Warn(source, game, outDir);
  return 0;
}

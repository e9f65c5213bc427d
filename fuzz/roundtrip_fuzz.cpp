// The decompiler's round trip: a game the loader accepts (one input cut
// into the six game files and the title and instructions), given back by
// plyx-inspect as a source, written by the game writer and loaded again,
// must be the same game field by field. A source the writer refuses, or a
// field that came back changed, ends the run.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "database/loader.h"
#include "database/world.h"
#include "gamewriter/game_model.h"
#include "gamewriter/source_escapes.h"
#include "inspect/inspect.h"
#include "support.h"

namespace {

namespace fs = std::filesystem;
using Fields = std::vector<std::pair<std::string, std::string>>;

const std::vector<std::string> kExtensions = {".DA1", ".DA2", ".DA3", ".DA4", ".DA5", ".D$$", ".TTL", ".INS"};

template <typename Record>
std::string BytesOf(const Record& record) {
  std::string bytes(Record::kSize, '\0');
  record.Encode(reinterpret_cast<std::uint8_t*>(bytes.data()));
  return bytes;
}

std::string BytesOf(const plyx::gamewriter::TextBlock& text) {
  if (!text.Given) return "(none)";
  std::string bytes = "(given)";
  for (const std::string& line : text.Lines) bytes += std::to_string(line.size()) + ":" + line;
  return bytes;
}

// Everything the loaded world holds that the game files set: the counts,
// every record as its bytes, every text by what it holds (not where it
// stands), the tables of verbs, questions and command ranges.
Fields FieldsOfLoadedGame() {
  using namespace plyx;
  const WorldState& s = State();
  const GameTables& t = Tables();
  Fields f;
  auto add = [&](std::string name, std::string bytes) { f.emplace_back(std::move(name), std::move(bytes)); };
  for (auto [name, value] : {std::pair{"StartRoom", s.StartRoom}, {"TreasureRoom", s.TreasureRoom},
                             {"ResurrectionRoom", s.ResurrectionRoom}, {"MaxLives", s.MaxLives},
                             {"MaxScore", s.MaxScore}, {"MaxRoom", s.MaxRoom}, {"MaxNoun", s.MaxNoun},
                             {"MaxCreature", s.MaxCreature}, {"CommandCount", s.CommandCount},
                             {"CarriedCount", s.CarriedCount}, {"WornCount", s.WornCount}})
    add(name, std::to_string(value));
  add("HasCommands", s.HasCommands ? "yes" : "no");
  for (int r = 2; r <= s.MaxRoom; ++r)
    if (const RoomRecord* room = RoomAt(r)) add("room " + std::to_string(r), BytesOf(*room));
  for (int n = 200; n <= s.MaxNoun; ++n)
    if (const NounRecord* noun = NounAt(n)) add("noun " + std::to_string(n), BytesOf(*noun));
  for (int c = 300; c <= s.MaxCreature; ++c)
    if (const CreatureRecord* creature = CreatureAt(c)) add("creature " + std::to_string(c), BytesOf(*creature));
  for (std::size_t c = 0; c < t.Commands.size(); ++c) add("command " + std::to_string(c + 1), BytesOf(t.Commands[c]));
  for (int k = 0; k < kCommandKeys; ++k)
    add("range of key " + std::to_string(k),
        std::to_string(t.VerbFirstCommand[k]) + ".." + std::to_string(t.VerbLastCommand[k]));
  for (int v = 0; v < kVerbCount; ++v) add("synonyms of verb " + std::to_string(v), t.VerbSynonyms[v].str());
  for (int q = 1; q <= kQuestionCount; ++q) {
    add("question " + std::to_string(q), t.Questions[q].str());
    add("answer " + std::to_string(q), t.Answers[q].str());
  }
  // The texts, as the inspector reads them from their ranges.
  gamewriter::Game model = inspect::ModelOfLoadedGame();
  add("intro", BytesOf(model.Intro));
  add("title", BytesOf(model.Title));
  add("instructions", BytesOf(model.Instructions));
  for (const auto& [m, text] : model.Messages) add("message " + std::to_string(m), BytesOf(text));
  for (const auto& [r, d] : model.Rooms)
    for (auto [kind, text] : {std::pair{"description", &d.Description}, {"help", &d.Help}, {"special", &d.Special}})
      add(std::string(kind) + " of room " + std::to_string(r), BytesOf(*text));
  for (const auto& [n, d] : model.Nouns)
    for (auto [kind, text] : {std::pair{"description", &d.Description}, {"push", &d.Push}, {"pull", &d.Pull},
                              {"text", &d.Text}, {"turn", &d.Turn}, {"play", &d.Play}})
      add(std::string(kind) + " of noun " + std::to_string(n), BytesOf(*text));
  for (const auto& [c, d] : model.Creatures) add("description of creature " + std::to_string(c), BytesOf(d.Description));
  return f;
}

// Loads the game FUZZ in `dir` and reads its fields and its source there
// (the title and instructions are read from the game's directory), coming
// back to the scratch directory.
bool Load(const fs::path& dir, Fields& fields, std::string& source, std::string& error) {
  fs::path here = fs::current_path();
  bool loaded = plyx::inspect::LoadForInspection((dir / "FUZZ").string(), error);
  if (loaded) {
    fields = FieldsOfLoadedGame();
    source = plyx::inspect::SourceOf(plyx::inspect::ModelOfLoadedGame());
    plyx::DescriptionFile().Close();
  }
  fs::current_path(here);
  return loaded;
}

std::size_t FirstDifference(const std::string& a, const std::string& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  return i;
}

[[noreturn]] void Fail(const std::string& what, const std::string& source) {
  std::fprintf(stderr, "round trip: %s\n--- the source ---\n%s--- end ---\n", what.c_str(), source.c_str());
  std::abort();
}

}  // namespace

std::vector<std::string> PlyxFuzzSeeds() { return plyx::fuzz::GameFileSeeds(kExtensions); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  plyx::fuzz::EnterScratchDirectory("roundtrip");
  fs::remove_all("given");
  fs::remove_all("again");
  fs::create_directory("given");
  const std::vector<std::string> files = plyx::fuzz::SplitInput(data, size, kExtensions.size());
  for (std::size_t i = 0; i < kExtensions.size(); ++i)
    if (!files[i].empty()) plyx::fuzz::WriteBytes("given/FUZZ" + kExtensions[i], files[i]);
  std::string error, source, sourceAgain;
  Fields before, after;
  if (!Load("given", before, source, error)) return 0;
  plyx::gamewriter::Game game;
  if (!plyx::gamewriter::ParseGame(source, game, error)) Fail("the writer refused the source: " + error, source);
  if (!plyx::gamewriter::WriteGameFiles(game, "again", error)) Fail("the writer could not write: " + error, source);
  if (!Load("again", after, sourceAgain, error)) Fail("the game written again does not load: " + error, source);
  for (std::size_t i = 0; i < before.size() || i < after.size(); ++i) {
    if (i >= before.size() || i >= after.size()) Fail("the games hold different numbers of fields", source);
    if (before[i] != after[i])
      Fail(before[i].first + " came back changed (as " + after[i].first + "): from byte " +
               std::to_string(FirstDifference(before[i].second, after[i].second)) + ", " +
               plyx::gamewriter::Shown(before[i].second) + " became " + plyx::gamewriter::Shown(after[i].second),
           source);
  }
  return 0;
}

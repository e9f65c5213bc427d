/*
 * Gives the fuzz targets their place on disk and their starting inputs. Several game files travel
 * as one byte string: the seed functions join written files with the separator, and SplitInput
 * cuts such a string back by position, so joiner and splitter must use the same extensions in the
 * same order. WriteBytes, WriteSessionGameOnce and RemoveSessionLeftovers work in the current
 * directory, so EnterScratchDirectory has to run first; the last of them deletes nearly everything
 * it finds there.
 */
#include "support.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "database/queries.h"
#include "database/record_ranges.h"
#include "database/world.h"
#include "gamewriter/gamewriter.h"

namespace fs = std::filesystem;

namespace plyx::fuzz {

const std::string_view kFileSeparator = "|FILE|";

const std::string& EnterScratchDirectory(std::string_view target) {
  // Only the first call runs this initialiser: a later call with another target gets the first
  // directory back and does not change the current one.
  static const std::string directory = [&] {
    fs::path path = fs::temp_directory_path() /
                    ("plyx-fuzz-" + std::string(target) + "-" + std::to_string(getpid()));
    fs::remove_all(path);
    fs::create_directories(path);
    fs::current_path(path);
    return path.string();
  }();
  return directory;
}

void WriteBytes(const std::string& name, std::string_view bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> SplitInput(const std::uint8_t* data, std::size_t size, std::size_t parts) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> pieces;
  std::size_t from = 0;
  // Stops one piece short, leaving the rest for the last: with parts = 3, "a|FILE|b|FILE|c|FILE|d"
  // gives "a", "b" and "c|FILE|d".
  while (pieces.size() + 1 < parts) {
    const std::size_t at = input.find(kFileSeparator, from);
    if (at == std::string_view::npos) break;
    pieces.emplace_back(input.substr(from, at - from));
    from = at + kFileSeparator.size();
  }
  pieces.emplace_back(input.substr(std::min(from, input.size())));
  pieces.resize(parts);
  return pieces;
}

namespace {

std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The written file with this extension, whatever the case of its name.
std::string WrittenFile(const fs::path& directory, const std::string& extension) {
  for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
    std::string name = entry.path().filename().string();
    // Only the file's name is raised to capitals, so "fuzz.da1" matches ".DA1" but an extension
    // passed in small letters would match nothing.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (name.size() >= extension.size() &&
        name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
      return ReadWhole(entry.path());
  }
  return {};
}

}  // namespace

std::string JoinedGameFiles(const std::string& sourcePath,
                            const std::vector<std::string>& extensions) {
  const fs::path out = fs::temp_directory_path() /
                       ("plyx-fuzz-seed-" + std::to_string(getpid()));
  fs::remove_all(out);
  std::string error;
  std::string joined;
  if (gamewriter::WriteGameFromFile(sourcePath, out.string(), error)) {
    for (std::size_t i = 0; i < extensions.size(); ++i) {
      if (i > 0) joined += kFileSeparator;
      // A file that was not written adds an empty piece, yet its separator stays, so the later
      // files keep their positions when split.
      joined += WrittenFile(out, extensions[i]);
    }
  }
  fs::remove_all(out);
  return joined;
}

// The answers are dropped; the calls are made so that a bad link or index in the world shows
// itself as a crash.
void AskTheWorld() {
  for (int16 thing : Nouns()) {
    ResolveLocation(thing);
    IsPresent(thing);
    TopLocation(thing);
    AdjectiveOf(thing);
  }
  for (int16 creature : Creatures()) {
    ResolveLocation(creature);
    IsPresent(creature);
  }
  CarriedWeight();
  CarriedSize();
}

std::vector<std::string> GameFileSeeds(const std::vector<std::string>& extensions) {
  std::vector<std::string> seeds;
  for (const std::string& source : ProjectGameSources()) {
    std::string joined = JoinedGameFiles(source, extensions);
    if (!joined.empty()) seeds.push_back(std::move(joined));
  }
  return seeds;
}

std::vector<std::string> ProjectGameSources() {
  std::vector<std::string> sources;
  for (const char* folder : {"games", "tests", "fuzz"}) {
    const fs::path root = fs::path(PLYX_SOURCE_DIR) / folder;
    if (!fs::exists(root)) continue;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
      if (entry.path().extension() == ".game") sources.push_back(entry.path().string());
  }
  // Directory iteration has no fixed order; sorting keeps the seeds in the same order from run to
  // run.
  std::sort(sources.begin(), sources.end());
  return sources;
}

void WriteSessionGameOnce() {
  static const bool written = [] {
    std::string error;
    return gamewriter::WriteGameFromFile(std::string(PLYX_SOURCE_DIR) + "/fuzz/session.game", ".", error);
  }();
  if (!written) std::abort();
}

void RemoveSessionLeftovers() {
  for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator("."))
    if (entry.path().filename().string().rfind("FUZZ.", 0) != 0) std::filesystem::remove_all(entry.path());
  // The loop spares every name that begins with "FUZZ.", this one included, so it is removed by
  // name.
  std::filesystem::remove("FUZZ.PRN");
}

}  // namespace plyx::fuzz

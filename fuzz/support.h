// What the fuzz targets share: a scratch directory of their own, the split
// of one input into several files, and the seeds made from our own game
// sources.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plyx::fuzz {

// A directory of this process's own under the system's temporary folder,
// made current on the first call and kept for the process's life.
const std::string& EnterScratchDirectory(std::string_view target);

// Writes `bytes` as the file `name` in the current directory.
void WriteBytes(const std::string& name, std::string_view bytes);

// The input cut at each separator "|FILE|" into at most `parts` pieces (the
// last piece keeps any further separators); missing pieces are empty.
std::vector<std::string> SplitInput(const std::uint8_t* data, std::size_t size, std::size_t parts);
extern const std::string_view kFileSeparator;

// The game files the writer makes of `sourcePath` (a game source), joined
// with separators in the order given by `extensions`; empty when the source
// is refused.
std::string JoinedGameFiles(const std::string& sourcePath,
                            const std::vector<std::string>& extensions);

// The game files of every game source the project holds, joined as above:
// the seeds of the targets that read game files.
std::vector<std::string> GameFileSeeds(const std::vector<std::string>& extensions);

// The questions every turn asks, over every thing the game holds.
void AskTheWorld();

// The whole-session targets' game: fuzz/session.game written once into the
// current directory (the process aborts when it cannot be), and everything
// but its files removed, so that one session leaves nothing to the next.
void WriteSessionGameOnce();
void RemoveSessionLeftovers();

// Every game source the project holds (games/ and tests/, *.game).
std::vector<std::string> ProjectGameSources();

}  // namespace plyx::fuzz

// Each target defines these. Seeds are the inputs a run starts from; the
// replay program also replays them, so every seed is a test case too.
std::vector<std::string> PlyxFuzzSeeds();
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

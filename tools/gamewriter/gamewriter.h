// The game-file writer: turns a readable game source into the game files
// NAME.DA1 .. NAME.DA5, NAME.D$$ and, when the source has them, NAME.TTL
// and NAME.INS. The source format is described in FORMAT.md.
#pragma once
#include <string>

namespace plyx::gamewriter {

// Writes the game described by `sourceText` into `outDir` (created when
// missing). On failure returns false with `error` set to one line, which
// names the source line when the fault lies there.
bool WriteGameFromSource(const std::string& sourceText, const std::string& outDir,
                         std::string& error);
bool WriteGameFromFile(const std::string& sourcePath, const std::string& outDir,
                       std::string& error);

}  // namespace plyx::gamewriter

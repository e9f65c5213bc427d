// A scratch copy of a game for one run of the real program: only the
// game's own files, so that what a player left beside it (a printer file,
// saved games) never reaches a test, and what a test's SAVE or SCRIPT
// writes stays in the copy.
#pragma once
#include <filesystem>
#include <string>

namespace plyx_robustness {

// Copies BASE.DA1 .. BASE.DA5, BASE.D$$, BASE.TTL and BASE.INS (those
// that exist) from beside `base` into `directory`, which is made; gives
// the base name of the copy.
inline std::filesystem::path CopyGame(const std::filesystem::path& base, const std::filesystem::path& directory) {
  namespace fs = std::filesystem;
  static const char* const kExtensions[] = {"DA1", "DA2", "DA3", "DA4", "DA5", "D$$", "TTL", "INS"};
  fs::create_directories(directory);
  const std::string name = base.filename().string();
  for (const char* extension : kExtensions) {
    const fs::path file = base.parent_path() / (name + "." + extension);
    if (fs::exists(file)) fs::copy_file(file, directory / file.filename(), fs::copy_options::overwrite_existing);
  }
  return directory / name;
}

}  // namespace plyx_robustness

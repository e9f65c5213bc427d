// A fresh, empty directory for one test, made current while the test runs
// (the loader reads the current directory); the former current directory
// is restored and the scratch directory removed afterwards.
#pragma once
#include <filesystem>
#include <string>

namespace plyx::test_support {

class ScratchDirectory {
 public:
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  // Removes everything in the directory, for the next case of a table.
  void Clear();
  // Writes `content` as the file `name` (a path inside the directory).
  void Write(const std::string& name, const std::string& content) const;

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

// Writes the game of `source` into the current directory with the
// game-file writer; false with `error` when the source is refused.
bool WriteGameHere(const std::string& source, std::string& error);

// The bytes of a file in the current directory ("" when missing).
std::string ReadFileBytes(const std::string& name);

}  // namespace plyx::test_support

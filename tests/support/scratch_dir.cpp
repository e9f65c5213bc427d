/*
 * Gives a test a directory of its own by moving the whole process into it while a ScratchDirectory
 * lives. WriteGameHere and ReadFileBytes use relative paths, so they work on whatever directory is
 * current at the call. Nested objects must end in reverse order, or the wrong directory is
 * restored.
 */
#include "support/scratch_dir.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "gamewriter/gamewriter.h"

namespace plyx::test_support {

ScratchDirectory::ScratchDirectory() : previous_(std::filesystem::current_path()) {
  std::random_device seed;
  std::mt19937_64 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto candidate = std::filesystem::temp_directory_path() /
                     ("plyx-test-" + std::to_string(random()));
    // False means the name is already taken, so the next attempt draws another; other failures
    // throw.
    if (std::filesystem::create_directory(candidate)) {
      path_ = candidate;
      std::filesystem::current_path(path_);
      return;
    }
  }
  throw std::runtime_error("cannot make a scratch directory");
}

ScratchDirectory::~ScratchDirectory() {
  std::error_code ec;
  // Leaves the directory before deleting it, as some platforms refuse to remove the current one;
  // the error code keeps the destructor from throwing.
  std::filesystem::current_path(previous_, ec);
  std::filesystem::remove_all(path_, ec);
}

void ScratchDirectory::Clear() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(path_, ec))
    std::filesystem::remove_all(entry.path(), ec);
}

void ScratchDirectory::Write(const std::string& name, const std::string& content) const {
  std::ofstream out(path_ / name, std::ios::binary);
  out << content;
}

bool WriteGameHere(const std::string& source, std::string& error) {
  return gamewriter::WriteGameFromSource(source, ".", error);
}

std::string ReadFileBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace plyx::test_support

/*
 * Makes a randomly named directory under the system's temporary one, works in it while the object
 * lives, then steps back out and deletes it.
 */
#include "support/temp_dir.h"

#include <fstream>
#include <random>

namespace plyx::test {

TempDir::TempDir() : previous_(std::filesystem::current_path()) {
  std::random_device seed;
  std::mt19937 random(seed());
  for (;;) {
    path_ = std::filesystem::temp_directory_path() / ("plyx-test-" + std::to_string(random()));
    // A taken name gives false and another draw; a real error throws, which ends the loop.
    if (std::filesystem::create_directory(path_)) break;
  }
  std::filesystem::current_path(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::current_path(previous_, ec);
  std::filesystem::remove_all(path_, ec);
}

void TempDir::Write(const std::string& name, const std::string& content) const {
  std::ofstream out(path_ / name, std::ios::binary);
  out << content;
}

}  // namespace plyx::test

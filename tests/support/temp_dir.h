// A fresh directory for a test, made current while the test runs and
// removed afterwards.
#pragma once
#include <filesystem>
#include <string>

namespace plyx::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Writes `content` as the file `name` inside the directory.
  void Write(const std::string& name, const std::string& content) const;

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

}  // namespace plyx::test

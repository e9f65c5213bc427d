// The scripted disk, the test double of the disk services: it answers the
// free space it is told to and fails the step of a write it is told to,
// with a chosen error; everything else is the real disk.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

#include "platform/disk.h"

namespace plyx {

class ScriptedDisk : public Disk {
 public:
  // The answers of the free-space queries in turn; the last one stays.
  void AnswerFreeBytes(const std::deque<std::uint64_t>& answers) {
    spaceAnswers_.clear();
    for (const std::uint64_t bytes : answers) spaceAnswers_.push_back({bytes + 1, bytes, 1});
  }
  // The same, as the file system's own figures.
  void AnswerSpace(std::deque<DiskSpace> answers) { spaceAnswers_ = std::move(answers); }
  int FreeQueries() const { return freeQueries_; }

  // Creating the temporary file fails (with a name or without).
  void FailCreate(int error) { createError_ = error; }
  // The write stops with `error` once `bytes` bytes are written.
  void FailWriteAfter(std::size_t bytes, int error) {
    failAfter_ = bytes;
    writeError_ = error;
  }
  void FailSync(int error) { syncError_ = error; }
  // The file system has no unnamed files: saves use a named temporary file.
  void RefuseUnnamed() { refuseUnnamed_ = true; }
  void FailRename(int error) { renameError_ = error; }

  int QuerySpace(DiskSpace& space) override;
  int CreateNew(const std::string& name, int& fd) override;
  int CreateUnnamed(int& fd) override;
  int WriteSome(int fd, const char* data, std::size_t size, std::size_t& written) override;
  int SyncFile(int fd) override;
  int Rename(const std::string& from, const std::string& to) override;

 private:
  std::deque<DiskSpace> spaceAnswers_;
  int freeQueries_ = 0;
  int createError_ = 0;
  std::optional<std::size_t> failAfter_;
  int writeError_ = 0;
  int syncError_ = 0;
  int renameError_ = 0;
  bool refuseUnnamed_ = false;
};

// The scripted disk as the disk of the running test.
class UseScriptedDisk {
 public:
  UseScriptedDisk() { SetDisk(&disk); }
  ~UseScriptedDisk() { SetDisk(nullptr); }
  UseScriptedDisk(const UseScriptedDisk&) = delete;
  UseScriptedDisk& operator=(const UseScriptedDisk&) = delete;
  ScriptedDisk disk;
};

}  // namespace plyx

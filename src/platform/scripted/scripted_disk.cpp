/*
 * Overrides single disk steps: a set error is returned before the real disk is touched, otherwise
 * the call goes on to Disk. Errors stay in force for later calls.
 */
#include "platform/scripted/scripted_disk.h"

#include <algorithm>
#include <cerrno>

namespace plyx {

int ScriptedDisk::QuerySpace(DiskSpace& space) {
  ++freeQueries_;
  if (spaceAnswers_.empty()) return Disk::QuerySpace(space);
  space = spaceAnswers_.front();
  if (spaceAnswers_.size() > 1) spaceAnswers_.pop_front();
  return 0;
}

int ScriptedDisk::CreateNew(const std::string& name, int& fd) {
  if (createError_ != 0) return createError_;
  return Disk::CreateNew(name, fd);
}

int ScriptedDisk::CreateUnnamed(int& fd) {
  if (createError_ != 0) return createError_;
  if (refuseUnnamed_) return EOPNOTSUPP;
  return Disk::CreateUnnamed(fd);
}

int ScriptedDisk::WriteSome(int fd, const char* data, std::size_t size, std::size_t& written) {
  if (failAfter_) {
    // `written` must come in as the count so far. With a limit of 10 and 8 written, a request for
    // 5 is cut to 2; a call arriving with 10 gets the error.
    if (written >= *failAfter_) return writeError_;
    size = std::min(size, *failAfter_ - written);
  }
  return Disk::WriteSome(fd, data, size, written);
}

int ScriptedDisk::SyncFile(int fd) { return syncError_ != 0 ? syncError_ : Disk::SyncFile(fd); }

int ScriptedDisk::Rename(const std::string& from, const std::string& to) {
  return renameError_ != 0 ? renameError_ : Disk::Rename(from, to);
}

}  // namespace plyx

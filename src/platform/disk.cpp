#include "platform/disk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "platform/ascii_case.h"
#include "platform/files.h"

namespace plyx {
namespace {

Disk gRealDisk;
Disk* gDisk = nullptr;

bool EndsWithSavedExtension(const std::string& name) {
  return name.size() > 4 && Uppered(name.substr(name.size() - 4)) == kSavedGameExtension;
}

bool IsRegularEntry(const std::string& name) {
  struct stat info {};
  return ::lstat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A test-only knob for the test that kills the program in the middle of a
// save: PLYX_TEST_SAVE_PAUSE_US makes each small piece of a save's write
// wait that many microseconds (at most 20000), so that a kill lands inside
// the write. Unset, writes are whole and immediate.
long WritePauseMicroseconds() {
  static const long pause = [] {
    const char* text = std::getenv("PLYX_TEST_SAVE_PAUSE_US");
    if (!text) return 0L;
    long value = std::strtol(text, nullptr, 10);
    return std::clamp(value, 0L, 20000L);
  }();
  return pause;
}

std::string BriefReason(int error) {
  switch (error) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return "The disk is full.";
    case EACCES:
    case EPERM:
    case EROFS:
      return "The disk or directory is write-protected.";
    case EISDIR:
      return "A directory has that name.";
    case EIO:
      return "The disk could not be written.";
    default:
      return "The file could not be written.";
  }
}

int CloseFile(int fd) { return ::close(fd) == 0 ? 0 : errno; }

// A name for the temporary file that no saved-game search lists and that
// is unlikely to be taken; CreateNew refuses one that is.
std::string TemporaryName(const std::string& name, int attempt) {
  return "." + name + ".plyx-" + std::to_string(::getpid()) + "-" + std::to_string(attempt) +
         ".tmp";
}

void SyncCurrentDirectory() {
  // Makes the rename itself durable. A file system that cannot flush a
  // directory still has the new file in place, so a failure here is not a
  // failed save.
  int fd = ::open(".", O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::optional<std::uint64_t> Disk::FreeBytes() {
  struct statvfs info {};
  if (::statvfs(".", &info) != 0) return std::nullopt;
  return static_cast<std::uint64_t>(info.f_bavail) * static_cast<std::uint64_t>(info.f_frsize);
}

int Disk::CreateNew(const std::string& name, int& fd) {
  fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  return fd < 0 ? errno : 0;
}

int Disk::WriteSome(int fd, const char* data, std::size_t size, std::size_t& written) {
  const long pause = WritePauseMicroseconds();
  if (pause > 0) size = std::min<std::size_t>(size, 16);
  ssize_t n;
  do {
    n = ::write(fd, data, size);
  } while (n < 0 && errno == EINTR);
  if (n < 0) return errno;
  written += static_cast<std::size_t>(n);
  if (pause > 0) {
    struct timespec wait {0, pause * 1000};
    ::nanosleep(&wait, nullptr);
  }
  return 0;
}

int Disk::SyncFile(int fd) { return ::fsync(fd) == 0 ? 0 : errno; }

int Disk::Rename(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

Disk& TheDisk() { return gDisk ? *gDisk : gRealDisk; }
void SetDisk(Disk* disk) { gDisk = disk; }

std::vector<std::string> SavedGameFiles() {
  std::vector<std::string> names;
  DIR* directory = ::opendir(".");
  if (!directory) return names;
  while (const dirent* entry = ::readdir(directory)) {
    std::string name = entry->d_name;
    if (EndsWithSavedExtension(name) && IsRegularEntry(name)) names.push_back(name);
  }
  ::closedir(directory);
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string ua = Uppered(a), ub = Uppered(b);
    return ua != ub ? ua < ub : a < b;
  });
  return names;
}

std::optional<std::string> FindEntry(std::string_view name) {
  return FindSpelling(name, [](const std::string& entry) {
    struct stat info {};
    return ::lstat(entry.c_str(), &info) == 0;
  });
}

ReadOutcome ReadBoundedFile(const std::string& name, std::size_t limit, std::string& bytes) {
  bytes.clear();
  int fd = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return ReadOutcome::Missing;
    return errno == ELOOP ? ReadOutcome::NotAFile : ReadOutcome::Unreadable;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return ReadOutcome::NotAFile;
  }
  char buffer[8192];
  ReadOutcome outcome = ReadOutcome::Read;
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      outcome = ReadOutcome::Unreadable;
      break;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
    if (bytes.size() > limit) {
      outcome = ReadOutcome::TooLarge;
      break;
    }
  }
  ::close(fd);
  if (outcome != ReadOutcome::Read) bytes.clear();
  return outcome;
}

bool ReplaceFile(const std::string& name, std::string_view bytes, std::string& reason) {
  Disk& disk = TheDisk();
  std::string temporary;
  int fd = -1;
  int error = EEXIST;
  for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
    temporary = TemporaryName(name, attempt);
    error = disk.CreateNew(temporary, fd);
  }
  if (error != 0) {
    reason = BriefReason(error);
    return false;
  }
  std::size_t written = 0;
  while (error == 0 && written < bytes.size()) {
    const std::size_t before = written;
    error = disk.WriteSome(fd, bytes.data() + written, bytes.size() - written, written);
    if (error == 0 && written == before && bytes.size() > before) {
      // A write that takes nothing and reports nothing would loop for ever.
      error = EIO;
    }
  }
  if (error == 0) error = disk.SyncFile(fd);
  const int closed = CloseFile(fd);
  if (error == 0) error = closed;
  if (error == 0) error = disk.Rename(temporary, name);
  if (error != 0) {
    ::unlink(temporary.c_str());
    reason = BriefReason(error);
    return false;
  }
  SyncCurrentDirectory();
  return true;
}

}  // namespace plyx

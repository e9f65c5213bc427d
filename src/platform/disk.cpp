#include "platform/disk.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/ascii_case.h"
#include "platform/files.h"
#include "platform/own_lines.h"

namespace plyx {
namespace {

Disk gRealDisk;
// Not owned: an object given to SetDisk must live until another replaces it. Null selects
// gRealDisk.
Disk* gDisk = nullptr;

// The folder of saved games; empty for the current directory.
struct SavesFolderState {
  std::string path;
  bool playersOwn = false;
  bool prepared = false;
};
SavesFolderState gFolder;

std::string Here() { return gFolder.path.empty() ? "." : gFolder.path; }
std::string In(const std::string& name) { return PathIn(gFolder.path, name); }

bool EndsWithSavedExtension(const std::string& name) {
  return name.size() > 4 && Uppered(name.substr(name.size() - 4)) == kSavedGameExtension;
}

bool IsRegularEntry(const std::string& name) {
  struct stat info {};
  // lstat looks at the entry itself, so a symbolic link to a regular file is not listed.
  return ::lstat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A test-only knob for the test that kills the program in the middle of a
// save: PLYX_TEST_SAVE_PAUSE_US makes each small piece of a save's write
// wait that many microseconds (at most 20000), so that a kill lands inside
// the write. Unset, writes are whole and immediate.
long WritePauseMicroseconds() {
  // The environment is read on the first call only; later changes to the variable have no effect.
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
// is unlikely to be taken; CreateNew refuses one that is. It holds the
// writer's process number, so that a later save can tell a file whose
// writer is gone.
constexpr std::string_view kTemporaryMark = ".plyx-";
constexpr std::string_view kTemporaryEnd = ".tmp";

std::string TemporaryName(const std::string& name, int attempt) {
  return "." + name + std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" +
         std::to_string(attempt) + std::string(kTemporaryEnd);
}

// The writer's process number of a temporary file name of this program;
// 0 for any other name.
pid_t WriterOfTemporary(const std::string& entry) {
  if (entry.size() < 2 || entry[0] != '.' || entry.size() < kTemporaryEnd.size() ||
      entry.compare(entry.size() - kTemporaryEnd.size(), kTemporaryEnd.size(), kTemporaryEnd) != 0)
    return 0;
  const std::size_t mark = entry.rfind(kTemporaryMark);
  if (mark == std::string::npos || mark == 0) return 0;
  const std::string_view numbers(entry.data() + mark + kTemporaryMark.size(),
                                 entry.size() - mark - kTemporaryMark.size() - kTemporaryEnd.size());
  const std::size_t dash = numbers.find('-');
  if (dash == 0 || dash == std::string_view::npos || dash + 1 == numbers.size()) return 0;
  long pid = 0;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const char c = numbers[i];
    if (i == dash) continue;
    if (c < '0' || c > '9') return 0;
    if (i < dash) {
      pid = pid * 10 + (c - '0');
      if (pid > 1L << 30) return 0;
    }
  }
  return static_cast<pid_t>(pid);
}

// Removes the temporary files of saves whose writer is gone (killed in the
// middle of a save on a file system without unnamed files).
void RemoveStaleTemporaries() {
  DIR* directory = ::opendir(Here().c_str());
  if (!directory) return;
  std::vector<std::string> stale;
  while (const dirent* entry = ::readdir(directory)) {
    const std::string name = entry->d_name;
    const pid_t writer = WriterOfTemporary(name);
    if (writer <= 0 || writer == ::getpid() || !IsRegularEntry(In(name))) continue;
    if (::kill(writer, 0) != 0 && errno == ESRCH) stale.push_back(name);
  }
  ::closedir(directory);
  for (const std::string& name : stale) ::unlink(In(name).c_str());
}

// Gives the new file the permission bits of the file it replaces, so that
// a save set to be private stays private.
int KeepPermissions(int fd, const std::string& name) {
  struct stat old {};
  if (::lstat(name.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return 0;
  return ::fchmod(fd, old.st_mode & 07777) == 0 ? 0 : errno;
}

void SyncSavesDirectory() {
  // Makes the rename itself durable. A file system that cannot flush a
  // directory still has the new file in place, so a failure here is not a
  // failed save.
  int fd = ::open(Here().c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::optional<std::uint64_t> Disk::FreeBytes() {
  DiskSpace space;
  if (QuerySpace(space) != 0 || space.totalBlocks == 0) return std::nullopt;
  if (space.blockSize != 0 && space.freeBlocks > UINT64_MAX / space.blockSize) return UINT64_MAX;
  return space.freeBlocks * space.blockSize;
}

int Disk::QuerySpace(DiskSpace& space) {
  struct statvfs info {};
  if (::statvfs(Here().c_str(), &info) != 0) return errno;
  space.totalBlocks = info.f_blocks;
  space.freeBlocks = info.f_bavail;
  space.blockSize = info.f_frsize;
  return 0;
}

int Disk::CreateNew(const std::string& name, int& fd) {
  // O_EXCL makes the call fail with EEXIST if the name is taken, even by a symbolic link, so no
  // existing file is opened or emptied. ReplaceFile relies on that value to try another name.
  fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  return fd < 0 ? errno : 0;
}

int Disk::CreateUnnamed(int& fd) {
#ifdef O_TMPFILE
  fd = ::open(Here().c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  return fd < 0 ? errno : 0;
#else
  fd = -1;
  return EOPNOTSUPP;
#endif
}

int Disk::LinkUnnamed(int fd, const std::string& name) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
  int error = errno;
#ifdef AT_EMPTY_PATH
  // Without /proc, linking the descriptor itself (a privilege on Linux).
  if (error == ENOENT && ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) return 0;
  if (error == ENOENT) error = errno;
#endif
  return error;
}

int Disk::WriteSome(int fd, const char* data, std::size_t size, std::size_t& written) {
  const long pause = WritePauseMicroseconds();
  if (pause > 0) size = std::min<std::size_t>(size, 16);
  ssize_t n;
  do {
    // EINTR means that no byte was taken, so the same piece can be written again.
    n = ::write(fd, data, size);
  } while (n < 0 && errno == EINTR);
  if (n < 0) return errno;
  // Added to, not set: ReplaceFile passes its running total.
  written += static_cast<std::size_t>(n);
  if (pause > 0) {
    // The pause is at most 20000 microseconds, which gives 20000000 nanoseconds, within the one
    // second that tv_nsec may hold.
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

void UseSavesFolder(const std::string& path, bool playersOwn) {
  gFolder = {path, playersOwn && !path.empty(), false};
}

const std::string& SavesFolder() { return gFolder.path; }

bool PrepareSavesFolder(std::string& reason) {
  if (gFolder.path.empty() || gFolder.prepared) return true;
  std::error_code ec;
  std::filesystem::create_directories(gFolder.path, ec);
  if (ec || !std::filesystem::is_directory(gFolder.path, ec)) {
    SayOwnLine("plyx: cannot make the folder " + gFolder.path);
    reason = BriefReason(ec ? ec.value() : ENOTDIR);
    return false;
  }
  gFolder.prepared = true;
  if (gFolder.playersOwn)
    SayOwnLine("plyx: the game's folder cannot be written; saved games and the printer file are in " +
               gFolder.path);
  return true;
}

bool PrepareSavesFolderFor(const std::string& path, std::string& reason) {
  if (gFolder.path.empty() || path.empty()) return true;
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::absolute(gFolder.path, ec);
  const std::filesystem::path file = std::filesystem::absolute(path, ec);
  if (ec || file.parent_path().lexically_normal() != folder.lexically_normal()) return true;
  return PrepareSavesFolder(reason);
}

std::string PlayersFolderFor(const std::string& baseName) {
  const char* data = std::getenv("XDG_DATA_HOME");
  std::string base;
  // The variable counts only when it names an absolute path.
  if (data != nullptr && data[0] == '/') {
    base = data;
  } else {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') return {};
    base = std::string(home) + "/.local/share";
  }
  return base + "/plyx/" + baseName;
}

bool CurrentDirectoryIsWritable() { return ::access(".", W_OK | X_OK) == 0; }
void SetDisk(Disk* disk) { gDisk = disk; }

std::vector<std::string> SavedGameFiles() {
  std::vector<std::string> names;
  DIR* directory = ::opendir(Here().c_str());
  if (!directory) return names;
  while (const dirent* entry = ::readdir(directory)) {
    std::string name = entry->d_name;
    if (EndsWithSavedExtension(name) && IsRegularEntry(In(name))) names.push_back(name);
  }
  ::closedir(directory);
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string ua = Uppered(a), ub = Uppered(b);
    return ua != ub ? ua < ub : a < b;
  });
  return names;
}

std::optional<std::string> FindEntry(std::string_view name) {
  return FindSpellingIn(gFolder.path, name, [](const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
  });
}

ReadOutcome ReadBoundedFile(const std::string& name, std::size_t limit, std::string& bytes) {
  bytes.clear();
  int fd = ::open(In(name).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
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
  RemoveStaleTemporaries();
  std::string temporary;
  int fd = -1;
  const bool unnamed = disk.CreateUnnamed(fd) == 0;
  int error = unnamed ? 0 : EEXIST;
  for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
    temporary = TemporaryName(name, attempt);
    error = disk.CreateNew(In(temporary), fd);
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
  if (error == 0) error = KeepPermissions(fd, In(name));
  if (error == 0) error = disk.SyncFile(fd);
  if (error == 0 && unnamed) {
    // Named only now that it is whole; a kill from here to the rename
    // leaves a file that the next save takes away.
    error = EEXIST;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
      temporary = TemporaryName(name, attempt);
      error = disk.LinkUnnamed(fd, In(temporary));
    }
    if (error != 0) temporary.clear();
  }
  const int closed = CloseFile(fd);
  if (error == 0) error = closed;
  if (error == 0) error = disk.Rename(In(temporary), In(name));
  if (error != 0) {
    if (!temporary.empty()) ::unlink(In(temporary).c_str());
    reason = BriefReason(error);
    return false;
  }
  SyncSavesDirectory();
  return true;
}

}  // namespace plyx

// The disk services of saved games: the free space, the saved files of the
// current directory, reading one back within a size limit, and replacing
// one only once its new contents are whole on the disk. The steps that can
// fail go through a Disk object, so that tests can put a scripted disk in
// place (a chosen free space, a write that fails halfway).
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plyx {

class Disk {
 public:
  virtual ~Disk() = default;
  // Free bytes for an unprivileged user on the file system of the current
  // directory; nullopt when the system cannot say.
  virtual std::optional<std::uint64_t> FreeBytes();

  // The steps of ReplaceFile. Each gives 0 or the errno value of its
  // failure. WriteSome writes at most `size` bytes and adds to `written`
  // how many it wrote.
  virtual int CreateNew(const std::string& name, int& fd);
  virtual int WriteSome(int fd, const char* data, std::size_t size, std::size_t& written);
  virtual int SyncFile(int fd);
  virtual int Rename(const std::string& from, const std::string& to);
};

// The disk of the running program; SetDisk(nullptr) puts the real one back.
Disk& TheDisk();
void SetDisk(Disk* disk);

// The extension of a saved game's file name.
inline constexpr std::string_view kSavedGameExtension = ".$AV";

// The names on disk of the saved games (files "*.$AV", any letter case) in
// the current directory, sorted alphabetically without regard to case so
// that the order never depends on the file system.
std::vector<std::string> SavedGameFiles();

// The name on disk of the directory entry called `name` in any letter case
// (the exact spelling when it exists); symbolic links are entries too, and
// are never followed. nullopt when there is none.
std::optional<std::string> FindEntry(std::string_view name);

enum class ReadOutcome { Read, Missing, TooLarge, NotAFile, Unreadable };

// Reads the regular file `name` (never through a symbolic link) whole into
// `bytes`, unless it holds more than `limit` bytes: then TooLarge, after
// reading no more than limit + 1 of them.
ReadOutcome ReadBoundedFile(const std::string& name, std::size_t limit, std::string& bytes);

// Replaces (or creates) the file `name` in the current directory with
// `bytes`: they are written to a new temporary file beside it, flushed to
// the disk, renamed over `name`, and the directory is flushed. On failure
// the old file is as it was, the temporary file is gone, and `reason` says
// in brief what went wrong ("The disk is full.").
bool ReplaceFile(const std::string& name, std::string_view bytes, std::string& reason);

}  // namespace plyx

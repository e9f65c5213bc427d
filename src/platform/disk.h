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

// What the file system of the current directory says of its size, in
// blocks of `blockSize` bytes.
struct DiskSpace {
  std::uint64_t totalBlocks = 0;
  std::uint64_t freeBlocks = 0;  // free for an unprivileged user
  std::uint64_t blockSize = 0;
};

class Disk {
 public:
  virtual ~Disk() = default;
  // Free bytes for an unprivileged user on the file system of the current
  // directory; nullopt when the system cannot say: the query fails, or the
  // file system reports no size at all (0 blocks in total, as an unlimited
  // memory file system does).
  std::optional<std::uint64_t> FreeBytes();

  // The size query behind FreeBytes; 0 or the errno value of its failure.
  virtual int QuerySpace(DiskSpace& space);

  // The steps of ReplaceFile. Each gives 0 or the errno value of its
  // failure. WriteSome writes at most `size` bytes and adds to `written`
  // how many it wrote.
  virtual int CreateNew(const std::string& name, int& fd);
  // A new file without a name in the current directory, which no kill can
  // leave behind, and its linking under `name` once it is whole (where the
  // file system allows it: O_TMPFILE and linkat).
  virtual int CreateUnnamed(int& fd);
  virtual int LinkUnnamed(int fd, const std::string& name);
  virtual int WriteSome(int fd, const char* data, std::size_t size, std::size_t& written);
  virtual int SyncFile(int fd);
  virtual int Rename(const std::string& from, const std::string& to);
};

// The disk of the running program; SetDisk(nullptr) puts the real one back.
Disk& TheDisk();
void SetDisk(Disk* disk);

// The extension of a saved game's file name.
inline constexpr std::string_view kSavedGameExtension = ".$AV";

// The folder that holds the saved games, "the disk" of SAVE and RESTORE:
// the current directory (the game's) unless a folder is set, either with
// --saves or, for a game directory the player cannot write into, the
// player's own folder. A relative path is relative to the current
// directory at each use. Every function below works in that folder.
void UseSavesFolder(const std::string& path, bool playersOwn);
const std::string& SavesFolder();

// Makes the folder (and the folders above it) when it is first needed; the
// player's own folder is then named once, in one of the program's own
// lines. False, with `reason` and a line naming the folder, when it cannot
// be made.
bool PrepareSavesFolder(std::string& reason);

// PrepareSavesFolder when the file `path` (the printer file) lies in the
// saves folder; true otherwise.
bool PrepareSavesFolderFor(const std::string& path, std::string& reason);

// The player's own folder for the game BASENAME: $XDG_DATA_HOME/plyx/NAME,
// or ~/.local/share/plyx/NAME when that variable is unset; empty when
// neither names an absolute folder.
std::string PlayersFolderFor(const std::string& baseName);

// The player may make files in the current directory.
bool CurrentDirectoryIsWritable();

// The names on disk of the saved games (files "*.$AV", any letter case) in
// the saves folder, sorted alphabetically without regard to case so
// that the order never depends on the file system.
std::vector<std::string> SavedGameFiles();

// The name on disk of the directory entry called `name` in any letter case
// (the exact spelling when it exists) in the saves folder; symbolic links
// are entries too, and are never followed. nullopt when there is none.
std::optional<std::string> FindEntry(std::string_view name);

enum class ReadOutcome { Read, Missing, TooLarge, NotAFile, Unreadable };

// Reads the regular file `name` (never through a symbolic link) whole into
// `bytes`, unless it holds more than `limit` bytes: then TooLarge, after
// reading no more than limit + 1 of them.
ReadOutcome ReadBoundedFile(const std::string& name, std::size_t limit, std::string& bytes);

// Replaces (or creates) the file `name` in the current directory with
// `bytes`: they are written to a new temporary file beside it (a file
// without a name where the file system allows one, linked under a
// temporary name only once it is whole), flushed to the disk, given the
// permission bits of the file it replaces, renamed over `name`, and the
// directory is flushed. On failure the old file is as it was, the
// temporary file is gone, and `reason` says in brief what went wrong ("The
// disk is full."). Named temporary files that a killed save of this
// program left behind (their writer is gone) are removed first.
bool ReplaceFile(const std::string& name, std::string_view bytes, std::string& reason);

}  // namespace plyx

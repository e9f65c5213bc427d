// Files and directories. Game files, saved games and the order form are
// found whatever the letter case of their names on disk.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plyx {

// The spelling on disk, in the current directory, of `name` in any letter
// case among the entries that `accept` takes: the exact spelling when it
// is taken, else the first in byte order, so that the choice never depends
// on the directory's order; nullopt when there is none.
std::optional<std::string> FindSpelling(std::string_view name, bool (*accept)(const std::string& entry));

// The same in `directory` (empty: the current one); `accept` is given the
// entry's path there, and the entry's name is the answer.
std::optional<std::string> FindSpellingIn(const std::string& directory, std::string_view name,
                                          bool (*accept)(const std::string& path));

// `path` made absolute against the current directory (as it is when the
// conversion fails).
std::string AbsolutePath(const std::string& path);

// `name` inside `directory`; `name` alone for an empty directory.
std::string PathIn(const std::string& directory, const std::string& name);

// The name on disk, in the current directory, of the file called `name`
// in any letter case; the exact name when it exists; nullopt when none.
std::optional<std::string> FindFile(std::string_view name);

// Can the file (looked up whatever its case) be opened for reading?
bool CanOpenForReading(std::string_view name);

// Make `directory` current; false when it cannot be entered.
bool ChangeDirectory(const std::string& directory);

// A text file read line by line. Lines end at LF; a CR before the LF is
// dropped, so CR LF and LF files read alike.
class TextFile {
 public:
  // Opens `name` (found whatever its case); false when it cannot be read.
  bool Open(std::string_view name);
  // The next line without its line end; false at the end of the file.
  bool ReadLine(std::string& line);
  bool AtEnd();
  void Close();
  bool IsOpen() const { return file_ != nullptr; }
  ~TextFile() { Close(); }

 private:
  std::FILE* file_ = nullptr;
};

// A file of fixed-size records, read in sequence or positioned by number.
class RecordFile {
 public:
  bool Open(std::string_view name, std::size_t recordSize);
  // Reads record `index` (from 0) into `out` (recordSize bytes). False when
  // the file ends before the whole record or cannot be read.
  bool ReadAt(long index, std::uint8_t* out);
  // Reads the next record in sequence.
  bool ReadNext(std::uint8_t* out);
  // Number of whole records in the file.
  long RecordCount();
  void Close();
  bool IsOpen() const { return whole_ || file_ != nullptr; }
  ~RecordFile() { Close(); }

 private:
  // The largest file read whole when opened: far more than any game's
  // (32,768 description lines are 2.7 MB).
  static constexpr long kMaxWholeFile = 8L * 1024 * 1024;
  std::FILE* file_ = nullptr;
  std::size_t recordSize_ = 0;
  bool whole_ = false;
  // The whole file when it was read at once; left uninitialised before the
  // read, since a game's description file is most of its size.
  struct Unmap {
    std::size_t size;
    void operator()(std::uint8_t* bytes) const;
  };
  std::unique_ptr<std::uint8_t[], Unmap> bytes_{nullptr, Unmap{0}};
  std::size_t size_ = 0;
  std::size_t next_ = 0;  // the record ReadNext gives, when read whole
};

}  // namespace plyx

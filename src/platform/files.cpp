/*
 * Finds files whatever the letter case of their names and reads them as text lines or fixed-size
 * records. Both Open methods go through FindFile, which ends in FindSpellingIn. TextFile reads
 * from its stream, while RecordFile either holds a small regular file in memory with the stream
 * already closed, or keeps the stream open; whole_ says which. In both modes ReadAt sets the
 * position and ReadNext moves it on by one record.
 */
#include "platform/files.h"

#include <sys/mman.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <system_error>

namespace plyx {
namespace {

// Folds only the ASCII letters, whatever the locale; other bytes, such as those of accented
// letters, must match exactly.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> FindSpelling(std::string_view name, bool (*accept)(const std::string& entry)) {
  return FindSpellingIn({}, name, accept);
}

std::string AbsolutePath(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  return ec ? path : absolute.string();
}

std::string PathIn(const std::string& directory, const std::string& name) {
  return directory.empty() ? name : directory + "/" + name;
}

// An exact spelling wins without listing the directory. Otherwise the smallest accepted match in
// byte order is taken, so the result does not depend on listing order: for "game.dat", "GAME.DAT"
// is chosen before "Game.dat". The result is the bare name, without the directory.
std::optional<std::string> FindSpellingIn(const std::string& directory, std::string_view name,
                                          bool (*accept)(const std::string& path)) {
  const std::string exact(name);
  if (exact.empty()) return std::nullopt;
  if (accept(PathIn(directory, exact))) return exact;
  std::optional<std::string> found;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(directory.empty() ? "." : directory, ec), end;
       !ec && it != end; it.increment(ec)) {
    std::string candidate = it->path().filename().string();
    if (SameIgnoringCase(candidate, name) && accept(PathIn(directory, candidate)) &&
        (!found || candidate < *found))
      found = candidate;
  }
  return found;
}

std::optional<std::string> FindFile(std::string_view name) {
  return FindSpelling(name, [](const std::string& entry) {
    std::error_code ec;
    return std::filesystem::is_regular_file(entry, ec);
  });
}

bool CanOpenForReading(std::string_view name) {
  auto path = FindFile(name);
  if (!path) return false;
  std::FILE* f = std::fopen(path->c_str(), "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

bool ChangeDirectory(const std::string& directory) {
  std::error_code ec;
  std::filesystem::current_path(directory, ec);
  return !ec;
}

bool TextFile::Open(std::string_view name) {
  Close();
  auto path = FindFile(name);
  if (!path) return false;
  file_ = std::fopen(path->c_str(), "rb");
  return file_ != nullptr;
}

bool TextFile::ReadLine(std::string& line) {
  line.clear();
  if (!file_) return false;
  // The file is this object's alone: no lock for each character.
  int c = getc_unlocked(file_);
  // Only an end of file before any byte means there are no more lines. "A", a newline and "B" give
  // two lines though the last has no newline, and an empty line gives true with an empty string.
  if (c == EOF) return false;
  while (c != EOF && c != '\n') {
    line.push_back(static_cast<char>(c));
    c = getc_unlocked(file_);
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

bool TextFile::AtEnd() {
  if (!file_) return true;
  // Looks one byte ahead and puts it back, so the next ReadLine still sees it.
  int c = std::fgetc(file_);
  if (c == EOF) return true;
  std::ungetc(c, file_);
  return false;
}

void TextFile::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

bool RecordFile::Open(std::string_view name, std::size_t recordSize) {
  Close();
  auto path = FindFile(name);
  // A record size of zero is refused because the record counts divide by it.
  if (!path || recordSize == 0) return false;
  file_ = std::fopen(path->c_str(), "rb");
  recordSize_ = recordSize;
  if (!file_) return false;
  // A game's record files are small: read whole, a text shown is no seek
  // and no read. Anything else (a pipe, a device, a file too large to be
  // a game's) is read record by record as it comes.
  struct stat info {};
  if (fstat(fileno(file_), &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0 &&
      info.st_size <= kMaxWholeFile) {
    const auto size = static_cast<std::size_t>(info.st_size);
    // Memory of its own, its pages made at once rather than one fault at a
    // time as the read fills them.
    void* memory = size == 0 ? nullptr
                             : mmap(nullptr, size, PROT_READ | PROT_WRITE,
                                    MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (memory == MAP_FAILED) memory = nullptr;
    // Takes ownership before the read, so a short read unmaps the memory when this scope ends. An
    // empty file has no mapping and counts as whole, with no records.
    std::unique_ptr<std::uint8_t[], Unmap> bytes(static_cast<std::uint8_t*>(memory), Unmap{size});
    if ((size == 0 || bytes) && std::fread(bytes.get(), 1, size, file_) == size) {
      bytes_ = std::move(bytes);
      size_ = size;
      whole_ = true;
      std::fclose(file_);
      file_ = nullptr;
    } else {
      // The failed attempt may have consumed part of the stream, so record reading starts again
      // from the first byte.
      std::rewind(file_);
    }
  }
  return true;
}

void RecordFile::Unmap::operator()(std::uint8_t* bytes) const {
  if (bytes != nullptr) munmap(bytes, size);
}

bool RecordFile::ReadAt(long index, std::uint8_t* out) {
  if (index < 0) return false;
  if (whole_) {
    // No upper bound is checked here: ReadNext refuses an index at or past the last whole record.
    next_ = static_cast<std::size_t>(index);
    return ReadNext(out);
  }
  if (!file_) return false;
  if (std::fseek(file_, index * static_cast<long>(recordSize_), SEEK_SET) != 0) return false;
  return ReadNext(out);
}

bool RecordFile::ReadNext(std::uint8_t* out) {
  if (whole_) {
    // Division drops an incomplete last record: 1000 bytes in records of 128 give 7, and the last
    // 104 bytes are never returned.
    const std::size_t records = size_ / recordSize_;
    if (next_ >= records) return false;
    std::memcpy(out, bytes_.get() + next_ * recordSize_, recordSize_);
    ++next_;
    return true;
  }
  if (!file_) return false;
  // A short read gives false, but may already have overwritten part of out.
  return std::fread(out, 1, recordSize_, file_) == recordSize_;
}

long RecordFile::RecordCount() {
  if (whole_) return static_cast<long>(size_ / recordSize_);
  if (!file_) return 0;
  // The position is put back after measuring, so a count between two ReadNext calls does not lose
  // the place. A stream that cannot seek counts as 0 records.
  long here = std::ftell(file_);
  if (std::fseek(file_, 0, SEEK_END) != 0) return 0;
  long size = std::ftell(file_);
  std::fseek(file_, here, SEEK_SET);
  return size < 0 ? 0 : size / static_cast<long>(recordSize_);
}

void RecordFile::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  // Releases the mapping through Unmap; with whole_ cleared as well, reads give false until the
  // next Open.
  bytes_.reset();
  size_ = 0;
  whole_ = false;
  next_ = 0;
}

}  // namespace plyx

#include "platform/recording_console.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/cp437.h"
#include "platform/keys.h"
#include "platform/output_file.h"
#include "platform/stop_signals.h"

namespace plyx {
namespace {
using key::kReturn;
constexpr char kEscape = static_cast<char>(key::kEscape);
}  // namespace

RecordingConsole::RecordingConsole(Console& inner, std::string path, std::function<void(const std::string&)> report)
    : inner_(inner), path_(std::move(path)), report_(std::move(report)) {}

RecordingConsole::~RecordingConsole() {
  if (fd_ >= 0) close(fd_);
}

// The plain console reads Escape and a byte as an extended key, a line
// feed as Return, and UTF-8 as the code page 437 character it shows.
void RecordingConsole::Put(std::uint8_t key) {
  if (scanCodeNext_) {
    scanCodeNext_ = false;
    const char bytes[] = {kEscape, static_cast<char>(key)};
    Record(std::string_view(bytes, 2));
  } else if (key == 0) {
    scanCodeNext_ = true;
  } else if (key == kReturn) {
    Record("\n");
  } else if (key < 128) {
    const char byte = static_cast<char>(key);
    Record(std::string_view(&byte, 1));
  } else {
    std::string utf8;
    AppendUtf8(utf8, Cp437ToUnicode(key));
    Record(utf8);
  }
}

// Each key is written as it comes, so that the recording holds every key
// typed before the program was ended in any way.
void RecordingConsole::Record(std::string_view bytes) {
  Open();
  if (fd_ >= 0 && !WriteWhole(fd_, bytes)) Fail(errno);
}

void RecordingConsole::Open() {
  if (failed_ || fd_ >= 0) return;
  fd_ = OpenOutputFile(path_, Opening::Truncate, Links::Followed);
  if (fd_ < 0) Fail(errno);
}

void RecordingConsole::Fail(int error) {
  failed_ = true;
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  // A write cut short by Ctrl-C or termination is the end of the game, not
  // a fault of the recording.
  if (StopRequested() || !report_) return;
  report_("plyx: cannot record the keys into " + path_ + " (" + std::strerror(error) +
          "); the game goes on without a recording.");
}

// The file is opened when the game first waits for a key: by then the
// game is being played.
std::uint8_t RecordingConsole::ReadKey() {
  Open();
  std::uint8_t key = inner_.ReadKey();
  Put(key);
  return key;
}

std::string RecordingConsole::ReadLine() {
  Open();
  std::string line = inner_.ReadLine();
  for (char c : line) Put(static_cast<std::uint8_t>(c));
  Put(kReturn);
  return line;
}

}  // namespace plyx

#include "platform/recording_console.h"

#include "platform/cp437.h"

namespace plyx {
namespace {
constexpr std::uint8_t kReturn = 13;
constexpr char kEscape = 27;
}  // namespace

RecordingConsole::RecordingConsole(Console& inner, const std::string& path)
    : inner_(inner), out_(path, std::ios::binary | std::ios::trunc) {}

// The plain console reads Escape and a byte as an extended key, a line
// feed as Return, and UTF-8 as the code page 437 character it shows.
void RecordingConsole::Put(std::uint8_t key) {
  if (scanCodeNext_) {
    scanCodeNext_ = false;
    out_.put(kEscape);
    out_.put(static_cast<char>(key));
  } else if (key == 0) {
    scanCodeNext_ = true;
    return;
  } else if (key == kReturn) {
    out_.put('\n');
    out_.flush();
  } else if (key < 128) {
    out_.put(static_cast<char>(key));
  } else {
    std::string utf8;
    AppendUtf8(utf8, Cp437ToUnicode(key));
    out_ << utf8;
  }
  out_.flush();
}

std::uint8_t RecordingConsole::ReadKey() {
  std::uint8_t key = inner_.ReadKey();
  Put(key);
  return key;
}

std::string RecordingConsole::ReadLine() {
  std::string line = inner_.ReadLine();
  for (char c : line) Put(static_cast<std::uint8_t>(c));
  Put(kReturn);
  return line;
}

}  // namespace plyx

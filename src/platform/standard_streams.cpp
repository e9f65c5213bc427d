/*
 * Answers questions about the standard descriptors with isatty and termios, and offers standard
 * input as a stream whose reads wait in WaitForInput first. The stop flag is tested before each
 * wait, so a stop signal becomes the end of the stream instead of a blocked read.
 */
#include "platform/standard_streams.h"

#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <streambuf>

#include "platform/stop_signals.h"

namespace plyx {
namespace {

class DescriptorInput : public std::streambuf {
 public:
  explicit DescriptorInput(int fd) : fd_(fd) {}

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    for (;;) {
      if (StopRequested()) return traits_type::eof();
      // False means a signal ended the wait; going round tests the stop flag again and resumes
      // waiting if it is not set.
      if (!WaitForInput(fd_)) continue;
      ssize_t n = read(fd_, buffer_.data(), buffer_.size());
      if (n > 0) {
        // Only the n bytes received become readable, so a short line is delivered without filling
        // the buffer.
        setg(buffer_.data(), buffer_.data(), buffer_.data() + n);
        return traits_type::to_int_type(buffer_[0]);
      }
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      return traits_type::eof();  // the end of input, or a read that cannot succeed
    }
  }

 private:
  int fd_;
  std::array<char, 4096> buffer_{};
};

}  // namespace

bool StandardStreamsAreTerminals() { return isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1; }

bool StandardInputIsTerminal() { return isatty(STDIN_FILENO) == 1; }

bool StandardInputEchoes() {
  struct termios modes {};
  return isatty(STDIN_FILENO) == 1 && tcgetattr(STDIN_FILENO, &modes) == 0 && (modes.c_lflag & ECHO) != 0;
}

std::istream& StandardInput() {
  static DescriptorInput buffer(STDIN_FILENO);
  static std::istream stream(&buffer);
  return stream;
}

}  // namespace plyx

#include "platform/printer_file.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/stop_signals.h"

namespace plyx {

void PrinterFile::SetPath(const std::string& path) {
  Close();
  path_.clear();
  if (path.empty()) return;
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  path_ = ec ? path : absolute.string();
}

bool PrinterFile::Open() {
  if (fd_ >= 0) return true;
  if (path_.empty()) return false;
  // After Ctrl-C or termination only a file still open takes the last
  // words: one opened afresh might be a FIFO whose reader stalls.
  if (StopRequested()) return false;
  // Without O_NONBLOCK, opening a FIFO waits for a reader, for ever if none
  // comes; with it the open fails at once (ENXIO), as does any open that
  // would wait for a device.
  int fd = open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  fd_ = fd;
  return true;
}

bool PrinterFile::Write(const std::string& bytes) {
  // A FIFO whose reader has gone answers a write with SIGPIPE, which would
  // end the program: it is held back for the write and taken away after.
  sigset_t pipe, before;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe, &before);
  std::size_t done = 0;
  bool written = true;
  while (done < bytes.size()) {
    ssize_t n = write(fd_, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && errno == EAGAIN && !StopRequested()) {
      // A slow reader or printer slows the game down, as a slow printer
      // does; the wait ends early only for a stop signal.
      WaitForOutput(fd_);
    } else {
      written = false;  // a full disk, a reader gone, Ctrl-C while the reader stalls
      break;
    }
  }
  if (!written && errno == EPIPE) {
    struct timespec now {};
    sigtimedwait(&pipe, nullptr, &now);
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return written;
}

std::uint8_t PrinterFile::Status() { return Open() ? kPrinterReady : kPrinterFault; }

std::uint8_t PrinterFile::Print(std::uint8_t c) {
  if (!Open()) return kPrinterFault;
  page_.Put(c, finished_);
  if (finished_.empty()) return kPrinterReady;
  bool written = Write(finished_);
  finished_.clear();
  if (written) return kPrinterReady;
  // Off line: the file is opened afresh when next asked for.
  close(fd_);
  fd_ = -1;
  return kPrinterFault;
}

void PrinterFile::Close() {
  page_.EndLine(finished_);
  if (fd_ >= 0) {
    if (!finished_.empty()) Write(finished_);
    close(fd_);
    fd_ = -1;
  }
  finished_.clear();
}

PrinterFile& ThePrinterFile() {
  static PrinterFile printer;
  return printer;
}

std::uint8_t PrinterPortStatus(int port) { return port == 0 ? ThePrinterFile().Status() : kPrinterFault; }

std::uint8_t PrinterPortPrint(int port, std::uint8_t c) {
  return port == 0 ? ThePrinterFile().Print(c) : kPrinterFault;
}

void PrinterPortEnd(int port) {
  if (port == 0) ThePrinterFile().Close();
}

}  // namespace plyx

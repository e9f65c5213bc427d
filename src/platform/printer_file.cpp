#include "platform/printer_file.h"

#include <unistd.h>

#include <cerrno>

#include <filesystem>
#include <system_error>

#include "platform/output_file.h"
#include "platform/stop_signals.h"

namespace plyx {

void PrinterFile::SetPath(const std::string& path, Links links) {
  Close();
  path_.clear();
  links_ = links;
  sizeLimitReached_ = false;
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
  if (StopRequested() || sizeLimitReached_) return false;
  int fd = OpenOutputFile(path_, Opening::Append, links_);
  if (fd < 0) return false;
  fd_ = fd;
  return true;
}

bool PrinterFile::Write(const std::string& bytes) { return WriteWhole(fd_, bytes); }

std::uint8_t PrinterFile::Status() { return Open() ? kPrinterReady : kPrinterFault; }

std::uint8_t PrinterFile::Print(std::uint8_t c) {
  if (!Open()) return kPrinterFault;
  page_.Put(c, finished_);
  if (finished_.empty()) return kPrinterReady;
  bool written = Write(finished_);
  finished_.clear();
  if (written) return kPrinterReady;
  // Off line: the file is opened afresh when next asked for; a file that
  // has reached the size limit can take nothing more, and the port stays
  // not ready.
  if (errno == EFBIG) sizeLimitReached_ = true;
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

#include "platform/printer_file.h"

#include <filesystem>
#include <system_error>

#include "platform/cp437.h"

namespace plyx {

void PrinterFile::SetPath(const std::string& path) {
  Close();
  path_.clear();
  if (path.empty()) return;
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  path_ = ec ? path : absolute.string();
}

std::uint8_t PrinterFile::Status() {
  if (path_.empty()) return kPrinterFault;
  std::FILE* probe = std::fopen(path_.c_str(), "ab");
  if (!probe) return kPrinterFault;
  std::fclose(probe);
  return kPrinterReady;
}

std::uint8_t PrinterFile::Print(std::uint8_t c) {
  if (!file_) {
    if (path_.empty()) return kPrinterFault;
    file_ = std::fopen(path_.c_str(), "ab");
    if (!file_) return kPrinterFault;
  }
  // Written at once, so the transcript is whole whenever the game stops.
  std::string bytes;
  AppendUtf8(bytes, Cp437ToUnicode(c));
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size();
  if (std::fflush(file_) != 0) written = false;
  return written ? kPrinterReady : kPrinterFault;
}

void PrinterFile::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

PrinterFile& ThePrinterFile() {
  static PrinterFile printer;
  return printer;
}

std::uint8_t PrinterPortStatus(int port) { return port == 0 ? ThePrinterFile().Status() : kPrinterFault; }

std::uint8_t PrinterPortPrint(int port, std::uint8_t c) {
  return port == 0 ? ThePrinterFile().Print(c) : kPrinterFault;
}

}  // namespace plyx

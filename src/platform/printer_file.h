// The first printer port prints into a file, appended to; code page 437
// bytes are written as UTF-8. The other two ports are never ready.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

namespace plyx {

constexpr std::uint8_t kPrinterReady = 0x90;
// Not selected, I/O error: what a port answers when it cannot print.
constexpr std::uint8_t kPrinterFault = 0x08;

class PrinterFile {
 public:
  // A relative path is taken relative to the current directory now, so a
  // later change of directory does not move the file.
  void SetPath(const std::string& path);
  const std::string& Path() const { return path_; }
  // Ready exactly when the file can be opened for appending.
  std::uint8_t Status();
  // Appends one character; the ready status, or the fault status when it
  // could not be written.
  std::uint8_t Print(std::uint8_t c);
  void Close();
  ~PrinterFile() { Close(); }

 private:
  std::string path_;
  std::FILE* file_ = nullptr;
};

// The file behind port 0 of the running program.
PrinterFile& ThePrinterFile();
// The printer service of the real consoles: port 0 is the printer file.
std::uint8_t PrinterPortStatus(int port);
std::uint8_t PrinterPortPrint(int port, std::uint8_t c);

}  // namespace plyx

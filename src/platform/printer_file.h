// The first printer port prints into a file, appended to, as the page a
// line printer would print (see printed_page.h). The other two ports are
// never ready.
//
// Opening the file never waits: what cannot be opened for appending at
// once (a FIFO that nobody reads, a directory, a missing directory) makes
// the port not ready. A regular file, a FIFO with a reader (a print pipe
// such as `--printer >(lpr)`) and a character device (a printer such as
// /dev/usb/lp0) are printed into. The game's own printer file, which the
// program names by itself, is not followed where it is a symbolic link: a
// link there (shipped beside a game, say) makes the port not ready. A file
// that reaches the file-size limit (ulimit -f) leaves the port not ready. Once open, the file stays open until the
// transcript stops, so a FIFO's reader sees one stream for one transcript.
#pragma once
#include <cstdint>
#include <string>

#include "platform/output_file.h"
#include "platform/printed_page.h"

namespace plyx {

constexpr std::uint8_t kPrinterReady = 0x90;
// Not selected, I/O error: what a port answers when it cannot print.
constexpr std::uint8_t kPrinterFault = 0x08;

class PrinterFile {
 public:
  // A relative path is taken relative to the current directory now, so a
  // later change of directory does not move the file. A file the player
  // named (--printer) is followed where it is a link.
  void SetPath(const std::string& path, Links links = Links::NotFollowed);
  const std::string& Path() const { return path_; }
  // Ready exactly when the file is open or can be opened for appending at
  // once; it is then kept open for the characters to come.
  std::uint8_t Status();
  // Prints one character; a line it ends is written to the file at once.
  // The ready status, or the fault status when it could not be written.
  std::uint8_t Print(std::uint8_t c);
  // Writes the line in progress and closes the file.
  void Close();
  ~PrinterFile() { Close(); }

 private:
  bool Open();
  bool Write(const std::string& bytes);

  std::string path_;
  Links links_ = Links::NotFollowed;
  bool sizeLimitReached_ = false;  // a write met the file-size limit
  int fd_ = -1;
  PrintedPage page_;
  std::string finished_;  // finished lines not yet written
};

// The file behind port 0 of the running program.
PrinterFile& ThePrinterFile();
// The printer service of the real consoles: port 0 is the printer file.
std::uint8_t PrinterPortStatus(int port);
std::uint8_t PrinterPortPrint(int port, std::uint8_t c);
void PrinterPortEnd(int port);

}  // namespace plyx

#include "console/transcript.h"

#include <string>

#include "console/game_output.h"
#include "database/world.h"
#include "platform/console.h"
#include "platform/disk.h"
#include "platform/printer_file.h"
#include "platform/files.h"

namespace plyx {
namespace {

constexpr std::uint8_t kReady = 0x90;
constexpr std::string_view kOrderFormFile = "ORDERFRM.QVL";
constexpr std::size_t kLineLimit = 80;

}  // namespace

bool PrinterReady() { return TheConsole().PrinterStatus(0) == kReady; }

void StartScript() {
  // The printer file in the player's own folder: the folder is made now.
  std::string reason;
  PrepareSavesFolderFor(ThePrinterFile().Path(), reason);
  if (PrinterReady())
    ScriptingOn() = true;
  else
    GameWriteLine(" *** Printer is not ready to Print ***");
}

void StopScript() {
  // A transcript that was on leaves no line half printed.
  if (ScriptingOn()) TheConsole().EndPrinting(0);
  ScriptingOn() = false;
}

void PrintOrderForm() {
  TextFile file;
  if (!CanOpenForReading(kOrderFormFile) || !file.Open(kOrderFormFile)) {
    GameWriteLine("THE ORDER FORM FILE (ORDERFRM.QVL) IS NOT ON THE DISK.");
    GameWriteLine("Write or call Pellucor for information on ordering the");
    GameWriteLine("Brevadine (QVL) and its associated Adventure games.");
    return;
  }
  const bool wasScripting = ScriptingOn();
  if (!wasScripting) StartScript();
  std::string line;
  for (;;) {
    // Past the end a read gives an empty line, so an empty file prints one.
    if (!file.ReadLine(line)) line.clear();
    if (line.size() > kLineLimit) line.resize(kLineLimit);
    GameWriteLine(line);
    if (line.find("END OF FILE") != std::string::npos || file.AtEnd()) break;
  }
  file.Close();
  if (!wasScripting) StopScript();
}

}  // namespace plyx

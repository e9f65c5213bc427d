/*
 * Looks in share/plyx/hollow beside the program's own directory and gives the game's path without
 * an extension, provided that HOLLOW.DA1 is there.
 */
#include "session/installed_demo.h"

#include <filesystem>

#include "console/game_output.h"
#include "platform/program_path.h"

namespace plyx {

std::string InstalledDemo() {
  std::string bin = ProgramDirectory();
  if (bin.empty()) return "";
  std::filesystem::path demo = std::filesystem::path(bin).parent_path() / "share" / "plyx" / "hollow";
  std::error_code ec;
  // With `ec` a failed look-up does not throw but counts as not installed.
  if (!std::filesystem::exists(demo / "HOLLOW.DA1", ec)) return "";
  return (demo / "HOLLOW").lexically_normal().string();
}

void NameInstalledDemo() {
  std::string demo = InstalledDemo();
  if (!demo.empty()) GameWriteLine("To play the demo adventure: plyx " + demo);
}

}  // namespace plyx

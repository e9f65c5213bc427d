// The program's own command-line options. They are taken off the command
// line wherever they stand; the words left are the game's arguments.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plyx {

struct Options {
  bool plain = false;
  bool noDelay = false;
  std::optional<std::uint32_t> seed;
  std::string printerFile;  // empty: the game's own NAME.PRN
  std::string recordFile;   // empty: the keys typed are not recorded
  std::string savesFolder;  // empty: saved games beside the game (or in the player's folder)
  bool help = false;
  bool version = false;
  // The game for other programs: JSON lines, or an MCP server, on the
  // standard streams.
  bool json = false;
  bool mcp = false;
  // One line for each unknown "--" word and each --seed / --printer /
  // --record / --saves without a usable value (or with no game after it, since a
  // value never takes the game's place), in the order given; any of them
  // shows the usage text after these lines. A value is the next word or
  // follows "=" (--seed=5); when only the usage is shown, printerFile,
  // recordFile and savesFolder are empty, so that no file is touched.
  std::vector<std::string> mistakes;
  std::vector<std::string> gameArguments;
};

Options ParseOptions(const std::vector<std::string>& words);

// One line per option, as --help shows them after the usage text.
const std::vector<std::string>& OptionHelpLines();

// The --version line.
std::string VersionLine();

}  // namespace plyx

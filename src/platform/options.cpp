#include "platform/options.h"

#include <charconv>

namespace plyx {
namespace {

std::optional<std::uint32_t> ParseSeed(const std::string& text) {
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& words) {
  Options options;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word.size() < 2 || word.compare(0, 2, "--") != 0) {
      options.gameArguments.push_back(word);
    } else if (word == "--plain") {
      options.plain = true;
    } else if (word == "--no-delay") {
      options.noDelay = true;
    } else if (word == "--help") {
      options.help = true;
    } else if (word == "--version") {
      options.version = true;
    } else if (word == "--json") {
      options.json = true;
    } else if (word == "--mcp") {
      options.mcp = true;
    } else if (word == "--seed") {
      std::optional<std::uint32_t> seed;
      if (i + 1 < words.size()) seed = ParseSeed(words[++i]);
      if (seed)
        options.seed = seed;
      else
        options.mistakes.push_back("plyx: --seed needs a whole number");
    } else if (word == "--printer") {
      std::string file = i + 1 < words.size() ? words[++i] : std::string();
      if (file.empty())
        options.mistakes.push_back("plyx: --printer needs a file name");
      else
        options.printerFile = file;
    } else if (word == "--record") {
      std::string file = i + 1 < words.size() ? words[++i] : std::string();
      if (file.empty())
        options.mistakes.push_back("plyx: --record needs a file name");
      else
        options.recordFile = file;
    } else {
      options.mistakes.push_back("plyx: unknown option " + word);
    }
  }
  return options;
}

const std::vector<std::string>& OptionHelpLines() {
  static const std::vector<std::string> lines = {
      "  --plain           use the plain console even on a terminal",
      "  --no-delay        timed waits take no time",
      "  --seed N          seed the random numbers with N instead of the clock",
      "  --printer FILE    the file, print pipe or device that the printer prints into",
      "  --record FILE     write every key typed into FILE (replay: --plain GAME < FILE)",
      "  --json            play through JSON lines on standard input and output",
      "  --mcp             serve the game to agents: MCP on standard input and output",
      "  --help            show this text",
      "  --version         show the version",
  };
  return lines;
}

std::string VersionLine() { return std::string("plyx ") + PLYX_VERSION; }

}  // namespace plyx

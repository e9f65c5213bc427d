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
    } else if (word == "--seed" || word == "--printer" || word == "--record") {
      if (i + 1 >= words.size()) {
        options.badOption = true;
        continue;
      }
      const std::string& value = words[++i];
      if (word == "--printer" || word == "--record") {
        if (value.empty()) options.badOption = true;
        (word == "--printer" ? options.printerFile : options.recordFile) = value;
      } else if (auto seed = ParseSeed(value)) {
        options.seed = seed;
      } else {
        options.badOption = true;
      }
    } else {
      options.badOption = true;
    }
  }
  return options;
}

const std::vector<std::string>& OptionHelpLines() {
  static const std::vector<std::string> lines = {
      "  --plain           use the plain console even on a terminal",
      "  --no-delay        timed waits take no time",
      "  --seed N          seed the random numbers with N instead of the clock",
      "  --printer FILE    the file that the printer prints into",
      "  --record FILE     write every key typed into FILE (replay: --plain GAME < FILE)",
      "  --help            show this text",
      "  --version         show the version",
  };
  return lines;
}

std::string VersionLine() { return std::string("plyx ") + PLYX_VERSION; }

}  // namespace plyx

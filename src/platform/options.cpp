#include "platform/options.h"

#include <charconv>
#include <string_view>

namespace plyx {
namespace {

// A seed is any whole number of 32 bits, signed or not: -1 is the same
// seed as 4294967295.
std::optional<std::uint32_t> ParseSeed(std::string_view text) {
  const char* end = text.data() + text.size();
  if (!text.empty() && text[0] == '-') {
    std::int64_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc{} || ptr != end || value < INT32_MIN) return std::nullopt;
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(value));
  }
  std::uint32_t value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

enum class Valued { Seed, Printer, Record, Saves };

struct ValuedOption {
  std::string_view name;
  Valued which;
  std::string_view needs;  // what its mistake says it needs
  // Any word can be a file name, so a file option with no game after it
  // has most likely taken the game as its file; no number is a game.
  bool mayHaveTakenTheGame;
};

constexpr ValuedOption kValuedOptions[] = {
    {"--seed", Valued::Seed, "a whole number", false},
    {"--printer", Valued::Printer, "a file name", true},
    {"--record", Valued::Record, "a file name", true},
    {"--saves", Valued::Saves, "a folder name", true},
};

const ValuedOption* ValuedOptionNamed(std::string_view name) {
  for (const ValuedOption& option : kValuedOptions)
    if (option.name == name) return &option;
  return nullptr;
}

// Stores a value; false when it is no value the option can take.
bool Take(Options& options, Valued which, const std::string& value) {
  switch (which) {
    case Valued::Seed:
      if (const std::optional<std::uint32_t> seed = ParseSeed(value)) {
        options.seed = seed;
        return true;
      }
      return false;
    case Valued::Printer:
      if (value.empty()) return false;
      options.printerFile = value;
      return true;
    case Valued::Record:
      if (value.empty()) return false;
      options.recordFile = value;
      return true;
    case Valued::Saves:
      if (value.empty()) return false;
      options.savesFolder = value;
      return true;
  }
  return false;
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& words) {
  Options options;
  // The valued options given, with the place of their mistake line: a
  // value missing, or (found at the end) no game after it.
  struct Given {
    const ValuedOption* option;
    bool taken;
    std::size_t mistake;
  };
  std::vector<Given> given;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word.size() < 2 || word.compare(0, 2, "--") != 0) {
      options.gameArguments.push_back(word);
      continue;
    }
    const std::size_t equals = word.find('=');
    const std::string name = word.substr(0, equals);
    if (const ValuedOption* option = ValuedOptionNamed(name)) {
      // The value is the rest of the word after "=", else the next word
      // unless that is an option of its own.
      std::string value;
      bool present = false;
      if (equals != std::string::npos) {
        value = word.substr(equals + 1);
        present = true;
      } else if (i + 1 < words.size() && words[i + 1].compare(0, 2, "--") != 0) {
        value = words[++i];
        present = true;
      }
      const bool taken = present && Take(options, option->which, value);
      given.push_back({option, taken, options.mistakes.size()});
      options.mistakes.emplace_back();
      continue;
    }
    if (equals != std::string::npos &&
        (name == "--plain" || name == "--no-delay" || name == "--help" || name == "--version")) {
      options.mistakes.push_back("plyx: " + name + " takes no value");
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
    } else {
      options.mistakes.push_back("plyx: unknown option " + word);
    }
  }
  // A value never takes the place of the game: with no game left, a file
  // option says that the game must follow its file.
  const bool noGame = options.gameArguments.empty() && !options.help && !options.version;
  for (const Given& g : given) {
    const bool gameTaken = noGame && g.option->mayHaveTakenTheGame;
    if (!g.taken || gameTaken)
      options.mistakes[g.mistake] = "plyx: " + std::string(g.option->name) + " needs " +
                                    std::string(g.option->needs) +
                                    (gameTaken ? ", and then the game" : "");
  }
  std::erase_if(options.mistakes, [](const std::string& line) { return line.empty(); });
  // Only the usage is shown: no file the options name is touched.
  if (!options.mistakes.empty() || options.help || options.version) {
    options.printerFile.clear();
    options.recordFile.clear();
    options.savesFolder.clear();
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
      "  --saves DIR       keep saved games and the printer file in DIR",
      "  --json            play through JSON lines on standard input and output",
      "  --mcp             serve the game to agents: MCP on standard input and output",
      "  --help            show this text",
      "  --version         show the version",
  };
  return lines;
}

std::string VersionLine() { return std::string("plyx ") + PLYX_VERSION; }

}  // namespace plyx

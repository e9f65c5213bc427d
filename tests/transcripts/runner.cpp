// transcript-runner --plyx PLYX --writer WRITER FILE.transcript
//
// Plays one transcript (see README.md beside this file): writes its game
// with the game-file writer into a fresh directory, runs plyx on the plain
// console with the typed lines as standard input, and compares the whole
// output with the expected one. Exit status 0 when they agree.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ascii_case.h"
#include "platform/keys.h"

namespace fs = std::filesystem;

namespace {

// Stands for exactly one output line, whatever it holds. It must be the whole expected line, and
// it does not match the end of the output.
constexpr const char* kAnyLine = "{ANY LINE}";
constexpr int kContextLines = 3;

struct Transcript {
  std::string game;  // source path as written in the file
  std::string name;  // NAME of the game files; found after writing when empty
  // Left out, it means the game path alone; present but empty, it means no arguments at all. That
  // difference is why it is optional.
  std::optional<std::string> args;
  // When set, output before the first line holding this text is not compared.
  std::string from;
  std::string errors;  // the expected error output, one "errors:" line each
  std::string keys;
  std::string expected;
};

// Thrown when a transcript cannot be played to the point of comparing; main prints it. A mere
// difference in output is not thrown but reported by Run.
struct Failure {
  std::string message;
};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Failure{"cannot read " + path.string()};
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A line end closes a line and opens no new one: "a\n\nb" gives "a", "" and "b", while "a\n" and
// "a" both give one line. Compare has to look at the final line end separately for that reason.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The key names of the notation: "{F8}" and the like.
std::optional<std::string> NamedKey(const std::string& name) {
  // An extended key is sent as two bytes, the escape byte and then its scan code, whereas {ESC}
  // below is the escape byte alone.
  for (const plyx::ExtendedKey& k : plyx::kExtendedKeys)
    if (name == k.name) return std::string{static_cast<char>(plyx::key::kEscape), static_cast<char>(k.scanCode)};
  auto character = [](std::uint8_t c) { return std::string(1, static_cast<char>(c)); };
  if (name == "ESC") return character(plyx::key::kEscape);
  if (name == "BS") return character(plyx::key::kBackspace);
  if (name == "TAB") return character(plyx::key::kTab);
  if (name == "RET") return character(plyx::key::kLineFeed);
  if (name == "LBRACE") return std::string("{");
  if (name == "RBRACE") return std::string("}");
  // Six characters exactly, with a capital letter last: CTRL-C is a key, CTRL-c is not.
  if (name.size() == 6 && name.compare(0, 5, "CTRL-") == 0 && name[5] >= 'A' && name[5] <= 'Z')
    return character(plyx::key::Ctrl(name[5]));
  return std::nullopt;
}

// Keys or echo text with the notation decoded; `noReturn` reports {NORET}.
std::string Decode(const std::string& text, int lineNumber, bool* noReturn) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '{') {
      out.push_back(text[i]);
      continue;
    }
    std::size_t close = text.find('}', i);
    if (close == std::string::npos) throw Failure{"line " + std::to_string(lineNumber) + ": a \"{\" without \"}\""};
    std::string name = text.substr(i + 1, close - i - 1);
    // Accepted only where the caller passes `noReturn`, which is for typed text. In an echo it
    // ends up as an unknown key, so a line with {NORET} needs its echo written out: "> y{NORET} =>
    // y".
    if (name == "NORET" && noReturn) {
      *noReturn = true;
    } else if (auto key = NamedKey(name)) {
      out += *key;
    } else {
      throw Failure{"line " + std::to_string(lineNumber) + ": unknown key {" + name + "}"};
    }
    // Moves to the closing brace, and the loop's own step then passes it. A "}" outside a name is
    // ordinary text.
    i = close;
  }
  return out;
}

Transcript Parse(const std::string& text) {
  Transcript t;
  std::vector<std::string> lines = SplitLines(text);
  std::size_t i = 0;
  bool sawSeparator = false;
  for (; i < lines.size(); ++i) {
    std::string line = lines[i];
    // Only header lines lose a trailing CR; in the body it counts as part of the line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line == "---") {
      sawSeparator = true;
      // The break skips the loop's own step, so the separator has to be passed here for the body
      // to start on the line after it.
      ++i;
      break;
    }
    if (line.empty() || line[0] == '#') continue;
    // Splits at the first colon, so a value may hold further colons.
    std::size_t colon = line.find(':');
    if (colon == std::string::npos) throw Failure{"line " + std::to_string(i + 1) + ": not a header line"};
    std::string key = line.substr(0, colon);
    std::string value = line.substr(colon + 1);
    if (!value.empty() && value[0] == ' ') value.erase(0, 1);
    // A header given twice keeps its last value, except "errors", which adds a line each time.
    if (key == "game") t.game = value;
    else if (key == "name") t.name = value;
    else if (key == "args") t.args = value;
    else if (key == "from") t.from = value;
    else if (key == "errors") t.errors += value + "\n";
    else throw Failure{"line " + std::to_string(i + 1) + ": unknown header \"" + key + "\""};
  }
  if (!sawSeparator) throw Failure{"no \"---\" line ends the header"};
  for (; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    int number = static_cast<int>(i + 1);
    // A typed line is ">" alone, for an empty entry, or ">" and a blank. Anything else, ">x"
    // included, is expected output and is taken as it stands, without decoding.
    if (line == ">" || line.compare(0, 2, "> ") == 0) {
      std::string typed = line.size() > 2 ? line.substr(2) : std::string();
      std::string echo = typed;
      // The arrow separates what is typed from what the screen shows for it. In "> {F8} => look"
      // the key's two bytes are sent and "look" is expected. Without an arrow the typed text is
      // its own echo.
      std::size_t arrow = typed.find(" => ");
      if (arrow != std::string::npos) {
        echo = typed.substr(arrow + 4);
        typed = typed.substr(0, arrow);
      }
      bool noReturn = false;
      t.keys += Decode(typed, number, &noReturn);
      if (!noReturn) t.keys += "\n";
      // The echo continues the line before it (the prompt).
      if (!t.expected.empty() && t.expected.back() == '\n') t.expected.pop_back();
      t.expected += Decode(echo, number, nullptr) + "\n";
    } else {
      t.expected += line + "\n";
    }
  }
  return t;
}

// Makes one word for a POSIX shell. Nothing is special inside single quotes but the quote itself,
// which closes the quoting, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quote(const std::string& word) {
  std::string quoted = "'";
  for (char c : word) {
    if (c == '\'') quoted += "'\\''";
    else quoted.push_back(c);
  }
  return quoted + "'";
}

fs::path FreshDirectory() {
  std::random_device seed;
  std::mt19937 random(seed());
  for (;;) {
    fs::path dir = fs::temp_directory_path() / ("plyx-transcript-" + std::to_string(random()));
    // create_directory returns false when the name is already taken, and another number is tried.
    // Other errors throw and end the loop.
    if (fs::create_directory(dir)) return dir;
  }
}

// The base name of the game files the writer made.
std::string GameName(const fs::path& gameDir) {
  for (const auto& entry : fs::directory_iterator(gameDir)) {
    std::string file = entry.path().filename().string();
    std::string upper = plyx::Uppered(file);
    // The extension is matched in either case, but the name keeps the case it has on disk. The
    // length test rules out a file that is nothing but an extension.
    for (const char* ext : {".D$$", ".DA1", ".DA2"})
      if (upper.size() > 4 && upper.compare(upper.size() - 4, 4, ext) == 0) return file.substr(0, file.size() - 4);
  }
  throw Failure{"the writer made no game files in " + gameDir.string()};
}

std::string Visible(const std::string& line) {
  std::string out = "|";
  // The loop variable is unsigned so that bytes from 128 up are not taken for negative numbers and
  // shown as control bytes. The bars around the line make blanks at its end visible.
  for (unsigned char c : line) {
    if (c < 32 || c == 127) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out.push_back(static_cast<char>(c));
    }
  }
  return out + "|";
}

// Empty when they agree; otherwise the report of the first difference.
std::string Compare(const std::string& expectedText, const std::string& actualText) {
  std::vector<std::string> expected = SplitLines(expectedText);
  std::vector<std::string> actual = SplitLines(actualText);
  // Runs to the longer of the two, so output that stops early or goes on too long is reported as a
  // difference as well.
  std::size_t n = std::max(expected.size(), actual.size());
  for (std::size_t i = 0; i < n; ++i) {
    bool haveE = i < expected.size(), haveA = i < actual.size();
    if (haveE && haveA && (expected[i] == actual[i] || expected[i] == kAnyLine)) continue;
    std::ostringstream report;
    report << "first difference at output line " << i + 1 << "\n";
    std::size_t from = i >= kContextLines ? i - kContextLines : 0;
    // Every line before i exists in both texts, because the loop has already matched it.
    for (std::size_t k = from; k < i; ++k) report << "  " << k + 1 << "   " << Visible(actual[k]) << "\n";
    report << "  expected: " << (haveE ? Visible(expected[i]) : "(end of output)") << "\n";
    report << "  actual:   " << (haveA ? Visible(actual[i]) : "(end of output)") << "\n";
    for (std::size_t k = i + 1; k < actual.size() && k <= i + kContextLines; ++k)
      report << "  " << k + 1 << "   " << Visible(actual[k]) << "\n";
    return report.str();
  }
  // Reached when all lines agree; only the final line end, which splitting drops, can still
  // differ.
  bool endE = !expectedText.empty() && expectedText.back() == '\n';
  bool endA = !actualText.empty() && actualText.back() == '\n';
  if (endE != endA) return endA ? "the output ends with a line end that is not expected\n"
                                : "the output does not end with a line end\n";
  return {};
}

int Run(const std::string& plyx, const std::string& writer, const fs::path& file) {
  // Parsed before the directory is made, so a malformed transcript leaves nothing on disk.
  Transcript t = Parse(ReadFile(file));
  fs::path dir = FreshDirectory();
  struct Cleanup {
    fs::path dir;
    // Also runs when a Failure leaves Run, since main catches it. The removal reports through an
    // error code because a destructor must not throw.
    ~Cleanup() {
      if (std::getenv("PLYX_KEEP_TRANSCRIPT_DIR")) {
        std::cerr << "kept " << dir.string() << "\n";
        return;
      }
      std::error_code ec;
      fs::remove_all(dir, ec);
    }
  } cleanup{dir};

  std::string name = t.name;
  if (!t.game.empty()) {
    // The game's path is relative to the transcript, not to the directory the runner was started
    // in.
    fs::path source = file.parent_path() / t.game;
    std::string command = Quote(writer) + " " + Quote(source.string()) + " " + Quote((dir / "game").string()) +
                          " > " + Quote((dir / "writer.log").string()) + " 2>&1";
    if (std::system(command.c_str()) != 0)
      throw Failure{"the game-file writer failed on " + source.string() + ":\n" + ReadFile(dir / "writer.log")};
    // A "name" header takes precedence over the name found on disk.
    if (name.empty()) name = GameName(dir / "game");
  }
  std::string argsText = t.args.value_or("{GAME}");
  std::istringstream words(argsText);
  std::string arguments;
  for (std::string word; words >> word;) {
    // The marks are replaced after the text was split into words, so a name with a blank stays one
    // argument. For a game named CAVE, {GAME} becomes game/CAVE and {NAME} becomes CAVE.
    for (auto [mark, value] : {std::pair<std::string, std::string>{"{GAME}", "game/" + name}, {"{NAME}", name}})
      for (std::size_t at; (at = word.find(mark)) != std::string::npos;) word.replace(at, mark.size(), value);
    arguments += " " + Quote(word);
  }
  {
    // The block closes the stream, which puts the keys on disk before plyx reads them.
    std::ofstream input(dir / "input", std::ios::binary);
    input << t.keys;
  }
  // The shell changes into the directory first, so game/NAME and the three redirected files are
  // relative to it. The constant seed keeps the output the same from run to run.
  std::string command = "cd " + Quote(dir.string()) + " && " + Quote(plyx) + " --plain --no-delay --seed 1" +
                        arguments + " < input > output 2> errors";
  int status = std::system(command.c_str());
  std::string actual = ReadFile(dir / "output");
  std::string errors = ReadFile(dir / "errors");
  // Checked before any comparison, so a run that ended badly fails even if its output would match.
  if (status != 0) throw Failure{"plyx ended with status " + std::to_string(status) + "\n" + errors};
  if (errors != t.errors)
    throw Failure{"plyx wrote to its error output:\n" + errors + "instead of:\n" + t.errors};
  if (!t.from.empty()) {
    // Comparing starts at the first line that holds the text.
    std::size_t at = actual.find(t.from);
    if (at == std::string::npos) throw Failure{"no output line holds \"" + t.from + "\"\n" + actual};
    // Goes back to the start of the line that holds the text, so the expected output begins with
    // that whole line. On the very first line there is no line end before it and nothing is cut.
    std::size_t lineStart = actual.rfind('\n', at);
    actual.erase(0, lineStart == std::string::npos ? 0 : lineStart + 1);
  }
  std::string difference = Compare(t.expected, actual);
  if (!difference.empty()) {
    std::cerr << file.string() << ": " << difference;
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string plyx, writer, file;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // An option counts only when a value follows it. Any other argument is taken as the
    // transcript, and the last one wins.
    if (arg == "--plyx" && i + 1 < argc) plyx = argv[++i];
    else if (arg == "--writer" && i + 1 < argc) writer = argv[++i];
    else file = arg;
  }
  if (plyx.empty() || writer.empty() || file.empty()) {
    std::cerr << "usage: transcript-runner --plyx PLYX --writer WRITER FILE.transcript\n";
    return 2;
  }
  try {
    // The paths are made absolute here because plyx is started from another directory, where
    // relative ones would no longer lead to the programs.
    return Run(fs::absolute(plyx).string(), fs::absolute(writer).string(), fs::absolute(file));
  } catch (const Failure& failure) {
    std::cerr << file << ": " << failure.message << "\n";
  } catch (const std::exception& e) {
    std::cerr << file << ": " << e.what() << "\n";
  }
  // A failure ends with the same status as a difference in output; 2 is kept for wrong usage.
  return 1;
}

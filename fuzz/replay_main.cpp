// Replays a fuzz target's inputs with the normal compiler, as a test: its
// seeds first, then every file of the folders named on the command line.
// A kept input is a raw file, or a text file ending ".hex" holding its bytes
// as hexadecimal digits (blanks and line ends between them are ignored, a
// line starting with # is a comment that says what the input once showed).
// With --write-seeds DIR it writes the seeds into DIR instead, as the
// starting corpus of a fuzzing run.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "support.h"

namespace fs = std::filesystem;

namespace {

std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// False when the text holds anything but comments, blanks and hex pairs.
bool DecodeHex(const std::string& text, std::string& bytes) {
  std::istringstream lines(text);
  int high = -1;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line[0] == '#') continue;
    for (char c : line) {
      if (std::isspace(static_cast<unsigned char>(c))) continue;
      const int digit = HexDigit(c);
      if (digit < 0) return false;
      if (high < 0) {
        high = digit;
      } else {
        bytes.push_back(static_cast<char>(high * 16 + digit));
        high = -1;
      }
    }
  }
  return high < 0;
}

void Run(const std::string& input) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // The targets work in a scratch directory of their own, entered when the
  // seeds are made: a folder given relative to where we started must be
  // found from there.
  for (std::string& arg : args)
    if (arg.rfind("--", 0) != 0) arg = fs::absolute(arg).string();
  const std::vector<std::string> seeds = PlyxFuzzSeeds();
  if (args.size() == 2 && args[0] == "--write-seeds") {
    fs::create_directories(args[1]);
    for (std::size_t i = 0; i < seeds.size(); ++i) {
      std::ofstream out(fs::path(args[1]) / ("seed-" + std::to_string(i)), std::ios::binary);
      out << seeds[i];
    }
    std::cout << seeds.size() << " seeds written into " << args[1] << "\n";
    return 0;
  }

  for (const std::string& seed : seeds) Run(seed);
  std::size_t kept = 0;
  for (const std::string& folder : args) {
    if (!fs::is_directory(folder)) continue;
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
      if (entry.is_regular_file() && entry.path().filename() != "README.md")
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      std::string input = ReadWhole(file);
      if (file.extension() == ".hex") {
        std::string bytes;
        if (!DecodeHex(input, bytes)) {
          std::cerr << file.string() << ": not a hexadecimal input\n";
          return 1;
        }
        input = bytes;
      }
      Run(input);
      ++kept;
    }
  }
  std::cout << seeds.size() << " seeds and " << kept << " kept inputs replayed\n";
  return 0;
}

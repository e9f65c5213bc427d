// Plays the demo game with 10,000 random typed lines: words of the game's
// vocabulary and of the program's, joined at random, with noise keys
// between them. The lines are cut into sessions of 200; every session must
// end with status 0, with the score report as its last line and nothing on
// the error output. Same seed, same lines, on every run.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "scratch_game.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLines = 10000;
constexpr int kLinesPerSession = 200;
constexpr std::uint32_t kSeed = 20240501;

const std::vector<std::string> kWords = {
    // Movement and the program's own verbs.
    "N", "S", "E", "W", "NE", "NW", "SE", "SW", "U", "D", "NORTH", "SOUTH", "EAST", "WEST", "UP",
    "DOWN", "ENTER", "EXIT", "LEAVE", "SPECIAL", "GO", "LOOK", "L", "EXAMINE", "X", "EX", "READ",
    "GET", "TAKE", "DROP", "PUT", "THROW", "OPEN", "CLOSE", "LOCK", "UNLOCK", "EAT", "DRINK",
    "SCORE", "SHOW", "LIST", "LIST_EXITS", "EXITS", "INVENTORY", "I", "HELP", "H", "WAIT", "YELL",
    "QUIT", "Q", "VERBOSE", "BRIEF", "SCRIPT", "UNSCRIPT", "SAVE", "RESTORE", "LIGHT", "EXTINGUISH",
    "WEAR", "REMOVE", "ATTACK", "KILL", "FIRE", "SHOOT", "TELL", "ASK", "TURN", "PUSH", "PULL",
    "PLAY", "AGAIN", "G", "COLORS", "WHITE", "BLUE", "YELLOW", "PRINT", "ORDER", "FORM",
    // The Hollow's own words.
    "LAMP", "TIN", "CLOAK", "COAT", "WOOLLEN", "CHEST", "BOX", "OAK", "COIN", "SILVER", "TOAD",
    "FAT", "AMARANTH", "CROAK", "RIBBIT", "DOOR", "DOORS", "ALL", "IT", "THEM", "HIM", "HER",
    "ANYBODY", "EVERYONE",
    // Joiners, prepositions and answers.
    "AND", "THEN", ",", ".", "WITH", "IN", "INTO", "ON", "AT", "TO", "FROM", "UNDER", "THE", "A",
    "Y", "YES", "NO", "N", "42", "-7", "99999"};

// Keys that are not words: function and cursor keys (Esc and a scan
// code), Backspace, Tab, the one-key commands, stray punctuation.
const std::vector<std::string> kNoise = {
    "\x1b;", "\x1b<", "\x1b=", "\x1b>", "\x1b?", "\x1b@", "\x1b" "A", "\x1b" "B", "\x1b" "C",
    "\x1b" "D", "\x1bH", "\x1bP", "\x1bK", "\x1bM", "\x1bG", "\x1bO", "\x1bI", "\x1bQ", "\x1bR",
    "\x1bS", "\x08", "\x09", "?", "+", "-", "!", "$", "#VAR1#", "$VERB$", "\"", "'", ";", "~",
    "\x7f", "\xc3\xa9", "\x01"};

std::string RandomLine(std::mt19937& random) {
  std::string line;
  const unsigned words = random() % 9;
  for (unsigned i = 0; i < words; ++i) {
    if (i > 0) line += random() % 8 == 0 ? "" : " ";
    if (random() % 6 == 0)
      line += kNoise[random() % kNoise.size()];
    else
      line += kWords[random() % kWords.size()];
  }
  // Now and then a line longer than the editor takes.
  if (random() % 50 == 0) line += std::string(100, 'Z');
  return line;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: random-play PLYX GAME WORKDIR\n";
    return 2;
  }
  const fs::path plyx = argv[1];
  const fs::path work = argv[3];
  fs::remove_all(work);
  fs::create_directories(work);
  // The sessions play one scratch copy in turn: a SAVE typed by chance is
  // there for a later RESTORE, as in one long game, and never beside the
  // built game.
  const fs::path game = plyx_robustness::CopyGame(argv[2], work / "game");

  // PLYX_KEEP_RANDOM_PLAY=1 keeps every session's input and output.
  const bool keep = std::getenv("PLYX_KEEP_RANDOM_PLAY") != nullptr;
  std::mt19937 random(kSeed);
  int failures = 0;
  for (int session = 0; session * kLinesPerSession < kLines; ++session) {
    const fs::path input = work / ("session" + std::to_string(session) + ".in");
    {
      std::ofstream out(input, std::ios::binary);
      for (int i = 0; i < kLinesPerSession; ++i) out << RandomLine(random) << '\n';
    }
    const fs::path output = work / "session.out";
    const fs::path errors = work / "session.err";
    const fs::path status = work / "session.status";
    const std::string command = Quoted(plyx) + " --plain --no-delay --seed 1 --printer " +
                                Quoted(work / "printer.txt") + " " + Quoted(game) + " < " +
                                Quoted(input) + " > " + Quoted(output) + " 2> " + Quoted(errors) +
                                "; echo $? > " + Quoted(status);
    std::system(command.c_str());

    const std::string exit = ReadFile(status);
    const std::string out = ReadFile(output);
    const std::string err = ReadFile(errors);
    const std::string lastLine = "(This game was SAVEd ";
    const std::size_t lastStart = out.rfind('\n', out.size() >= 2 ? out.size() - 2 : 0);
    const std::string tail = out.substr(lastStart == std::string::npos ? 0 : lastStart + 1);
    std::string problem;
    if (exit != "0\n")
      problem = "exit status " + exit;
    else if (!err.empty())
      problem = "error output: " + err.substr(0, 2000);
    else if (tail.rfind(lastLine, 0) != 0)
      problem = "the output does not end with the score report: " + tail;
    if (!problem.empty()) {
      std::cerr << "session " << session << " (input " << input << "): " << problem << "\n";
      ++failures;
    } else if (!keep) {
      fs::remove(input);
    }
    if (keep) fs::rename(output, work / ("session" + std::to_string(session) + ".out"));
  }
  if (failures == 0 && !keep) fs::remove_all(work);
  return failures == 0 ? 0 : 1;
}

// Walkthrough tests: a file of typed lines, each followed by what its
// answer must hold, played against a game through the library layer.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plyx::author {

// One check on the answer to a line (or on the opening, before any line).
struct Check {
  enum Kind { Contains, Absent, Score, Moves, Room, Ended, Won, Died, Quit, Waiting } kind;
  std::string text;  // the line, the room's name or number, the number, what is waited for
  int line = 0;      // in the file
};

struct Step {
  std::string typed;  // empty for a bare Return
  int line = 0;
  std::vector<Check> checks;
};

struct Walkthrough {
  std::string file;
  std::optional<std::uint32_t> seed;
  std::string saved;        // a saved game to start from, relative to the file
  std::vector<Check> opening;  // checks on the text up to the first command
  std::vector<Step> steps;
};

// Reads a walkthrough file; false with "FILE:LINE: what" in `error`.
bool ReadWalkthrough(const std::string& path, Walkthrough& walk, std::string& error);
// The same from text (the file name is for the messages).
bool ParseWalkthrough(const std::string& text, const std::string& file, Walkthrough& walk, std::string& error);

struct RunOptions {
  std::optional<std::uint32_t> seed;  // overrides the file's; 1 when neither gives one
  std::string saved;                  // overrides the file's
};

// Plays the walkthrough against the game (a path and base name, as plyx
// takes it) in a scratch directory of its own. Returns the failures as
// text, one block each; empty when it passed.
std::vector<std::string> RunWalkthrough(const std::string& game, const Walkthrough& walk, const RunOptions& options);


}  // namespace plyx::author

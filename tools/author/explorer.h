// The explorer: the game walked breadth-first from its first command over
// the valid actions, states that hold the same world merged, within a
// budget of states and seconds; what it found, for the author.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace plyx::author {

// Typed lines from the first command on (the start-up's reads answered as
// plyx-test answers them).
using Sequence = std::vector<std::string>;

struct ExploreOptions {
  std::uint32_t seed = 1;
  std::size_t maxStates = 20000;
  double maxSeconds = 60;
};

struct RoomFound {
  int number = 0;
  std::string name;
  bool reached = false;
  Sequence shortest;             // to the first state in it
  std::vector<std::string> waysIn;  // for a room never reached: from the game's tables
  struct Exit {
    std::string direction;
    int to = 0;
    bool byCommand = false;  // opened by a meta-command's ChangeExit
  };
  std::vector<Exit> exits;  // from the game's tables, for the map
};

struct ThingFound {
  int number = 0;
  std::string name;  // its short description, as players see it
  bool movable = false;
  bool seen = false, taken = false, inReachedRoom = false;
};

struct Ending {
  std::string kind;  // won, died, quit, ending_room
  int room = 0;
  std::string roomName;
  int score = 0;
  Sequence shortest;
};

// The dead ends entered in one room, by the shortest way in.
struct DeadEnd {
  int room = 0;
  std::string roomName;
  Sequence shortest;
  std::size_t states = 0;  // the dead-end states first entered there
};

struct Report {
  std::string game;
  std::uint32_t seed = 1;
  std::size_t maxStates = 0;
  double maxSeconds = 0;
  std::size_t states = 0, moves = 0;
  int depth = 0;
  // Why the search stopped short: "" when it searched every state reached.
  std::string stoppedBy;
  std::vector<RoomFound> rooms;
  std::vector<ThingFound> things;
  int bestScore = 0, possibleScore = 0;
  Sequence bestScoreSequence;
  std::vector<std::string> unearned;  // "7 for reaching room 7 (The Vault)"
  std::vector<Ending> wins, deaths, endings;
  std::vector<DeadEnd> deadEnds;
  bool deadEndsSearched = false;  // a win was found, so dead ends mean something
};

// Called now and then while exploring: states, depth, rooms, best score.
using Progress = std::function<void(std::size_t states, int depth, std::size_t rooms, int best)>;

// Explores the game (a path and base name) in a scratch directory; false
// with `error` when it cannot be played.
bool Explore(const std::string& game, const ExploreOptions& options, const Progress& progress, Report& report,
             std::string& error);

// The report as text, as JSON, a win as a walkthrough file.
std::string ReportText(const Report& report);
std::string ReportJson(const Report& report);
std::string WinWalkthrough(const Report& report, const Ending& win);
// The explored map as SVG: the rooms laid out by their exits, the rooms
// never reached marked.
std::string ReportSvg(const Report& report);

// A sequence as one line: "> n > get lamp".
std::string SequenceText(const Sequence& sequence);

}  // namespace plyx::author

// The game as an object for other programs: open a game, play one typed
// line and get back everything it wrote, read the state, take snapshots
// and put them back, peek at a line, list the actions that change the
// world. It drives the real session (start-up, the main loop, the end)
// through a console of its own, on a thread of its own; the game's globals
// allow one open game in a process, so many games are many processes.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "api/game_console.h"
#include "api/game_status.h"

namespace plyx {
struct StateSnapshot;
}

namespace plyx::api {

// What one line (or the start) produced: the text written, the state after.
struct Answer {
  std::string text;
  Status status;
};

// An answer, or why there is none (the game is then untouched).
template <typename T>
struct Result {
  std::optional<T> value;
  std::string error;
  static Result Refused(std::string why) { return {std::nullopt, std::move(why)}; }
};

// One action that changes the world, with the others that change it alike.
struct ValidAction {
  std::string line;                   // the one to type
  std::vector<std::string> sameAs;    // the other lines of its group
};

class Game {
 public:
  // The longest line a player can type.
  static constexpr std::size_t kLineLimit = 80;

  // Starts the game named as plyx takes it (a path and base name, no
  // extension) and plays its start-up up to the first read; the seed
  // makes the random numbers repeatable. Refused when the files cannot be
  // played (the error is what the game said) or another game is open.
  static Result<std::unique_ptr<Game>> Open(const std::string& path, std::optional<std::uint32_t> seed);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // What the start-up wrote, and the state at its first read.
  const Answer& Opening() const { return opening_; }

  // The line typed at the read the game waits in (a command, a Return, an
  // answer). Refused after the end and for a line over 80 characters.
  Result<Answer> Play(std::string_view line);
  // The input ends where the game waits: it ends as at the end of a
  // player's input, and the answer holds its last words.
  Result<Answer> EndInput();
  Status CurrentStatus() const;
  bool Ended() const { return ending_ != Ending::None; }

  // Snapshots live as long as the game. Taken where the game waits for a
  // command; put back from anywhere, the end included.
  Result<int> TakeSnapshot();
  Result<Status> Restore(int id);
  // The answer the line would give, with everything put back after it.
  Result<Answer> Peek(std::string_view line);
  // The lines that would change the world from here, one of each group that
  // leads to the same world; refused where the game waits for no command.
  // The game is left byte for byte as it was.
  Result<std::vector<ValidAction>> ValidActions();
  // Back to the first command read after start-up, with the same random
  // numbers as the first time; the answer is that read's.
  Result<Answer> Restart();

  // Byte for byte the same game state as when `id` was taken.
  bool SameAsSnapshot(int id);
  // The same world as when `id` was taken: what play changes, not the move
  // counter, the parser's memory or the lines UNDO can take back (for
  // programs that merge states reached by different ways).
  bool SameWorldAsSnapshot(int id);

 private:
  Game() = default;
  void RunOnGameThread(std::vector<std::string> arguments, std::optional<std::uint32_t> seed);
  Answer Collect();
  std::shared_ptr<const StateSnapshot> Take(bool withUndoLines);
  // Puts a state back and waits for the command read; the text is dropped.
  void PutBack(const StateSnapshot& snapshot);

  GameConsole console_;
  std::thread thread_;
  Answer opening_;
  bool closing_ = false;
  Ending ending_ = Ending::None;
  // The first command read, where Restart goes back to, and its answer.
  void NoteFirstCommand(const Answer& answer);
  std::shared_ptr<const StateSnapshot> start_;
  Answer startAnswer_;
  std::map<int, std::shared_ptr<const StateSnapshot>> snapshots_;
  int nextSnapshot_ = 1;
};

// The line is one a player could type: at most 80 characters, each one a
// code page 437 character that is not a control character. The bytes to
// type, or why not.
Result<std::string> TypedLine(std::string_view utf8);

}  // namespace plyx::api

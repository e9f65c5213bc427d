#include "api/game.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <utility>

#include "console/game_output.h"
#include "database/loader.h"
#include "database/records.h"
#include "database/world.h"
#include "parser/sentence.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/options.h"
#include "session/line_commands.h"
#include "session/program.h"
#include "session/run_game.h"
#include "session/startup.h"
#include "session/undo.h"

namespace plyx::api {
namespace {

bool g_gameOpen = false;

}  // namespace

Waiting WaitingFor(LineWanted wanted) {
  switch (wanted) {
    case LineWanted::Command: return Waiting::Command;
    case LineWanted::Return: return Waiting::Return;
    case LineWanted::YesNo: return Waiting::YesNo;
    case LineWanted::Number: return Waiting::Number;
    case LineWanted::Answer: break;
  }
  return Waiting::Question;
}

namespace {

// How the game ended, read from the world once the session is over.
Ending EndingOfWorld() {
  const WorldState& state = State();
  if (state.GameWon) return Ending::Won;
  if (state.PlayerDead) return Ending::Died;
  if (QuitConfirmed(Sentence())) return Ending::Quit;
  if (state.GameEnded) return Ending::EndingRoom;
  return Ending::EndOfInput;
}

}  // namespace

Result<std::string> TypedLine(std::string_view utf8) {
  std::string bytes;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : lead >> 3 == 30 ? 4 : 0;
    if (length == 0 || i + length > utf8.size()) return Result<std::string>::Refused("the line is not UTF-8");
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      if (next >> 6 != 2) return Result<std::string>::Refused("the line is not UTF-8");
      c = (c << 6) | (next & 0x3F);
    }
    i += length;
    if (c < 32 || c == 127) return Result<std::string>::Refused("the line holds a control character");
    const std::optional<std::uint8_t> byte = UnicodeToCp437(c);
    if (!byte) return Result<std::string>::Refused("the line holds a character the game cannot show");
    bytes.push_back(static_cast<char>(*byte));
    ++characters;
  }
  if (characters > Game::kLineLimit)
    return Result<std::string>::Refused("the line has " + std::to_string(characters) +
                                        " characters; a line holds at most 80");
  return {std::move(bytes), {}};
}

Result<std::unique_ptr<Game>> Game::Open(const std::string& path, std::optional<std::uint32_t> seed) {
  using R = Result<std::unique_ptr<Game>>;
  if (g_gameOpen) return R::Refused("a game is already open in this process");
  std::unique_ptr<Game> game(new Game);
  g_gameOpen = true;
  SetConsole(&game->console_);
  Game* raw = game.get();
  game->thread_ = std::thread([raw, path, seed] { raw->RunOnGameThread({path}, seed); });
  game->console_.WaitForHandBack();
  // Start-up ended the program before the game was loaded: missing files.
  if (game->console_.Needed() == GameConsole::Need::Parked && !GameLoaded()) {
    std::string said = game->console_.TakeText();
    // The game's words without the blank lines around them.
    while (!said.empty() && (said.back() == '\n' || said.back() == ' ')) said.pop_back();
    said.erase(0, std::min(said.size(), said.find_first_not_of("\n ")));
    return R::Refused(said.empty() ? "the game could not be started" : said);
  }
  game->opening_ = game->Collect();
  game->NoteFirstCommand(game->opening_);
  return {std::move(game), {}};
}

void Game::RunOnGameThread(std::vector<std::string> arguments, std::optional<std::uint32_t> seed) {
  Options options;
  options.noDelay = true;
  options.seed = seed;
  options.gameArguments = std::move(arguments);
  bool started = false;
  for (;;) {
    try {
      if (!started) {
        started = true;
        RunProgram(options);
      } else {
        ContinueGame();
      }
      if (GameLoaded()) ending_ = console_.Closed() ? Ending::EndOfInput : EndingOfWorld();
    } catch (const CalledOff&) {
    } catch (const EndOfInput&) {
      // The input ended while the game was put back and resumed: as at any
      // read, the game ends.
      EndAtEndOfInput();
      ending_ = Ending::EndOfInput;
    } catch (const std::exception& error) {
      // Nothing the game does should get here; if something does, the game
      // ends and the reason is told, as the program's main does.
      std::cerr << "plyx: stopped by an internal error: " << error.what() << std::endl;
      ending_ = Ending::EndOfInput;
    }
    if (closing_ || !console_.Park()) break;
  }
  console_.Finish();
}

Game::~Game() {
  closing_ = true;
  // A read ends the input and the session finishes; a parked thread ends.
  console_.Close();
  thread_.join();
  SetConsole(nullptr);
  g_gameOpen = false;
}

Status Game::CurrentStatus() const {
  Status status = WorldStatus();
  status.ending = ending_;
  if (Ended()) {
    status.waiting = Waiting::Ended;
  } else {
    status.waiting = WaitingFor(console_.Wanted());
    status.prompt = console_.Prompt();
  }
  return status;
}

Answer Game::Collect() {
  Answer answer;
  answer.text = console_.TakeText();
  answer.status = CurrentStatus();
  return answer;
}

// The snapshots a Game keeps are put back by value (PutBack), so they hold
// no journal mark: the journal does not grow with them.
std::shared_ptr<const StateSnapshot> Game::Take(bool withUndoLines) {
  return TakeStateSnapshot(withUndoLines, /*restorable=*/false);
}

Result<Answer> Game::Play(std::string_view line) {
  if (Ended()) return Result<Answer>::Refused("the game has ended (" + std::string(NameOf(ending_)) + ")");
  Result<std::string> typed = TypedLine(line);
  if (!typed.value) return Result<Answer>::Refused(typed.error);
  console_.Type(std::move(*typed.value));
  Answer answer = Collect();
  NoteFirstCommand(answer);
  return {std::move(answer), {}};
}

void Game::NoteFirstCommand(const Answer& answer) {
  if (start_ || answer.status.waiting != Waiting::Command) return;
  start_ = Take(true);
  startAnswer_ = answer;
}

Result<Answer> Game::EndInput() {
  if (Ended()) return Result<Answer>::Refused("the game has ended (" + std::string(NameOf(ending_)) + ")");
  console_.Close();
  return {Collect(), {}};
}

void Game::PutBack(const StateSnapshot& snapshot) {
  // The game's thread leaves the read it waits in and parks.
  if (console_.Needed() != GameConsole::Need::Parked) console_.CallOff();
  // Only a new game loaded since could make this fail; a Game never loads one.
  RestoreStateSnapshotByValue(snapshot);
  // The end of the game closed the description file.
  if (!DescriptionFile().IsOpen()) DescriptionFile().Open(GameFileName(".D$$"), kDescriptionLineSize);
  ending_ = Ending::None;
  console_.Resume();
  console_.TakeText();
}

Result<int> Game::TakeSnapshot() {
  if (!Ended() && console_.Wanted() != LineWanted::Command)
    return Result<int>::Refused("a snapshot is taken where the game waits for a command, not for " +
                                std::string(NameOf(WaitingFor(console_.Wanted()))));
  if (Ended())
    return Result<int>::Refused("a snapshot is taken while the game goes on; it has ended (" +
                                std::string(NameOf(ending_)) + ")");
  const int id = nextSnapshot_++;
  snapshots_[id] = Take(true);
  return {id, {}};
}

Result<Status> Game::Restore(int id) {
  auto found = snapshots_.find(id);
  if (found == snapshots_.end()) return Result<Status>::Refused("no snapshot " + std::to_string(id));
  PutBack(*found->second);
  return {CurrentStatus(), {}};
}

bool Game::SameAsSnapshot(int id) {
  auto found = snapshots_.find(id);
  return found != snapshots_.end() && !Ended() &&
         SameState(*Take(true), *found->second, StateCompared::Everything);
}

bool Game::SameWorldAsSnapshot(int id) {
  auto found = snapshots_.find(id);
  return found != snapshots_.end() && !Ended() && SameAsNow(*found->second, StateCompared::WhatPlayChanges);
}

Result<Answer> Game::Peek(std::string_view line) {
  Result<std::string> typed = TypedLine(line);
  if (!typed.value) return Result<Answer>::Refused(typed.error);
  Result<int> id = TakeSnapshot();
  if (!id.value) return Result<Answer>::Refused("peek: " + id.error);
  // The printer transcript is the console's, not in the snapshot: a peek
  // at SCRIPT leaves it as it was too.
  const bool scripting = ScriptingOn();
  console_.Type(std::move(*typed.value));
  Answer answer = Collect();
  PutBack(*snapshots_[*id.value]);
  ScriptingOn() = scripting;
  snapshots_.erase(*id.value);
  --nextSnapshot_;
  return {std::move(answer), {}};
}

Result<Answer> Game::Restart() {
  if (!start_) return Result<Answer>::Refused("the game never waited for its first command");
  PutBack(*start_);
  Answer answer = startAnswer_;
  answer.status = CurrentStatus();
  return {std::move(answer), {}};
}

}  // namespace plyx::api

/*
 * Passes one turn between the game's thread and the driver's, using one mutex, one condition
 * variable and the flag gameRuns_. A read hands over and sleeps; the driver stores a line, a job
 * or an order and sleeps until the game hands back. Typed keys and gathered text take no lock of
 * their own, so the driver may touch them only while the game waits. gameRuns_ starts true, so the
 * driver calls WaitForHandBack once the thread has started.
 */
#include "api/game_console.h"

#include "platform/cp437.h"

namespace plyx::api {

void GameConsole::WriteChar(std::uint8_t c) {
  if (scripted_) return;
  wroteSinceKey_ = true;
  if (c == '\n') {
    text_ += '\n';
    lineStart_ = text_.size();
    return;
  }
  // Carriage returns, backspaces and the other control bytes move a
  // screen's cursor; a reader's text has only its line ends.
  if (c < 32 || c == 127) return;
  AppendUtf8(text_, Cp437ToUnicode(c));
}

void GameConsole::WriteText(std::string_view text) {
  if (scripted_) return;
  for (char c : text) WriteChar(static_cast<std::uint8_t>(c));
}

// Keeps the unfinished last line in prompt_, so Prompt can still answer once the text is gone:
// taking "Hall\n> " leaves "> ".
std::string GameConsole::TakeText() {
  std::string taken = std::move(text_);
  text_.clear();
  prompt_ = taken.substr(lineStart_ <= taken.size() ? lineStart_ : taken.size());
  lineStart_ = 0;
  return taken;
}

std::string GameConsole::Prompt() const {
  return text_.empty() ? prompt_ : text_.substr(lineStart_ <= text_.size() ? lineStart_ : text_.size());
}

GameConsole::Order GameConsole::HandOver(Need need) {
  std::unique_lock lock(mutex_);
  need_ = need;
  wanted_ = need == Need::Return ? LineWanted::Return : WantedLine();
  gameRuns_ = false;
  changed_.notify_all();
  // Both sides sleep on changed_, so the predicate sorts out a wake-up meant for the other one.
  changed_.wait(lock, [this] { return gameRuns_; });
  Order order = order_;
  order_ = Order::None;
  return order;
}

void GameConsole::Give(Order order) {
  std::unique_lock lock(mutex_);
  // After Finish nobody is left to clear gameRuns_, and the wait below would never end.
  if (finished_) return;
  order_ = order;
  gameRuns_ = true;
  changed_.notify_all();
  changed_.wait(lock, [this] { return !gameRuns_; });
}

void GameConsole::WaitForHandBack() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !gameRuns_; });
}

void GameConsole::NextLine(Need need) {
  // Keys left over from a line the game finished early (a "-" that was UP
  // at once) belong to no later read.
  if (wroteSinceKey_) {
    // With "y" typed, ReadKey takes the y and leaves the '\r'. If the game writes before its next
    // read, that '\r' is dropped here; if it writes nothing, the next read gets it.
    typed_.clear();
    nextKey_ = 0;
  }
  if (nextKey_ < typed_.size()) return;
  for (;;) {
    switch (HandOver(need)) {
      case Order::Line: wroteSinceKey_ = false; return;
      // The job runs in the middle of the read; the HandOver that follows, with the same need, is
      // what lets RunJob return.
      case Order::Job: job_(); continue;
      case Order::CallOff: throw CalledOff{};
      default: closed_ = true; throw EndOfInput{};
    }
  }
}

void GameConsole::RunJob(std::function<void()> job) {
  job_ = std::move(job);
  Give(Order::Job);
  job_ = nullptr;
}

void GameConsole::StartScript(std::string keys, int pauses) {
  scripted_ = true;
  script_ = std::move(keys);
  scriptNext_ = 0;
  pausesLeft_ = pauses;
}

std::uint8_t GameConsole::ReadKey() {
  if (scripted_) {
    if (scriptNext_ < script_.size()) return static_cast<std::uint8_t>(script_[scriptNext_++]);
    throw ScriptEnded{};
  }
  if (closed_) throw EndOfInput{};
  NextLine(Need::Line);
  wroteSinceKey_ = false;
  return static_cast<std::uint8_t>(typed_[nextKey_++]);
}

std::string GameConsole::ReadLine() {
  if (scripted_) {
    // Keys left over, or no pause left, end the script: with pauses at 2, two reads get an empty
    // line and the third throws.
    if (scriptNext_ < script_.size() || pausesLeft_-- <= 0) throw ScriptEnded{};
    return {};
  }
  if (closed_) throw EndOfInput{};
  NextLine(Need::Return);
  std::string line;
  while (nextKey_ < typed_.size()) {
    const char c = typed_[nextKey_++];
    if (c == '\r') break;
    // Keys past kLineInputKept are consumed but dropped, so the excess does not spill into the
    // next read.
    if (line.size() < kLineInputKept) line.push_back(c);
  }
  wroteSinceKey_ = false;
  return line;
}

void GameConsole::Finish() {
  std::lock_guard lock(mutex_);
  need_ = Need::Parked;
  finished_ = true;
  gameRuns_ = false;
  changed_.notify_all();
}

bool GameConsole::Park() { return HandOver(Need::Parked) == Order::Resume; }

void GameConsole::Type(std::string line) {
  typed_ = std::move(line) + '\r';
  nextKey_ = 0;
  wroteSinceKey_ = false;
  Give(Order::Line);
}

void GameConsole::CallOff() { Give(Order::CallOff); }
void GameConsole::Resume() {
  closed_ = false;
  Give(Order::Resume);
}
void GameConsole::Close() { Give(Order::Close); }

}  // namespace plyx::api

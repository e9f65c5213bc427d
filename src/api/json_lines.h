// plyx --json: the game over JSON lines, one request object a line on
// standard input, one answer object a line on standard output. The
// protocol is written down in docs/protocol.md.
#pragma once
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "api/game.h"
#include "api/json_answers.h"

namespace plyx::api {

constexpr int kProtocolVersion = 1;

// The longest request line read; a longer one is refused whole.
constexpr std::size_t kLongestRequest = 1 << 20;

// The answers to the requests of one game.
class JsonSession {
 public:
  explicit JsonSession(Game& game) : game_(game) {}
  // The first object: the protocol version, the start-up's text and state.
  Json Greeting() const;
  // The answer to one request line (an error object for a bad one).
  Json Answer(std::string_view request);
  // The input ended: the game ends as at the end of a player's input.
  Json EndOfInput();
  // A quit request was answered: read no more.
  bool Finished() const { return finished_; }

 private:
  Json Op(const std::string& op, const Json& request);
  Json LineAnswer(const Json& request, bool peek);

  Game& game_;
  bool finished_ = false;
};

Json ErrorObject(std::string_view message);

// Reads one request line of at most kLongestRequest bytes; nullopt at the
// end of input. `cut` is set for a line the input ended inside of, `overlong`
// for one that was longer (its bytes are let go).
struct RequestLine {
  std::string text;
  bool cut = false;
  bool overlong = false;
};
std::optional<RequestLine> ReadRequestLine(std::istream& in);

// The whole mode over the two streams; the exit status (0).
int RunJsonLines(const std::string& gamePath, std::optional<std::uint32_t> seed, std::istream& in,
                 std::ostream& out);

}  // namespace plyx::api

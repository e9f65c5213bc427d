/*
 * Serves one game over a stream of JSON lines. RunJsonLines opens the game, sends the greeting,
 * then reads a line, has JsonSession answer it and sends the answer, until a quit request or the
 * end of input. Bad requests become error objects and the session goes on. Every answer passes
 * through Send, which writes it on a single line and flushes, so a client that waits for each
 * answer is not left hanging.
 */
#include "api/json_lines.h"

#include <istream>
#include <ostream>

#include "api/json_answers.h"

namespace plyx::api {
namespace {

// The string member `name` of the request, or the error to answer.
Result<std::string> StringMember(const Json& request, const char* name) {
  // Callers pass a request already known to be an object; a refusal carries no value, and its
  // error text goes to the client as it is.
  auto found = request.find(name);
  if (found == request.end()) return Result<std::string>::Refused(std::string("the request has no \"") + name + "\"");
  if (!found->is_string()) return Result<std::string>::Refused(std::string("\"") + name + "\" must be a string");
  return {found->get<std::string>(), {}};
}

void Send(std::ostream& out, const Json& answer) {
  // Names and texts are UTF-8 already; a stray byte is replaced, never fatal.
  out << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
}

}  // namespace

Json ErrorObject(std::string_view message) { return {{"error", message}}; }

// update appends the members of the opening after "protocol", which therefore stays first in the
// ordered object.
Json JsonSession::Greeting() const {
  Json greeting = {{"protocol", kProtocolVersion}};
  greeting.update(JsonOf(game_.Opening()));
  return greeting;
}

Json JsonSession::Answer(std::string_view request) {
  // With exceptions turned off, a syntax error gives a discarded value, which has to be tested
  // before anything else is asked of it.
  Json parsed = Json::parse(request, nullptr, false);
  if (parsed.is_discarded()) return ErrorObject("the request is not JSON");
  if (!parsed.is_object()) return ErrorObject("the request must be a JSON object");
  // "op" is looked at first: a request with both members is an operation, and its "line" matters
  // only to peek.
  if (parsed.contains("op")) {
    if (!parsed["op"].is_string()) return ErrorObject("\"op\" must be a string");
    return Op(parsed["op"].get<std::string>(), parsed);
  }
  if (parsed.contains("line")) return LineAnswer(parsed, false);
  return ErrorObject("the request has neither \"line\" nor \"op\"");
}

Json JsonSession::LineAnswer(const Json& request, bool peek) {
  Result<std::string> line = StringMember(request, "line");
  if (!line.value) return ErrorObject(line.error);
  Result<api::Answer> answer = peek ? game_.Peek(*line.value) : game_.Play(*line.value);
  if (!answer.value) return ErrorObject(answer.error);
  return JsonOf(*answer.value);
}

Json JsonSession::Op(const std::string& op, const Json& request) {
  // These operations write no game text, so the answer has an empty "text" and keeps the same
  // shape as that of a played line.
  if (op == "state") return JsonOf(api::Answer{{}, game_.CurrentStatus()});
  if (op == "peek") return LineAnswer(request, true);
  if (op == "snapshot") {
    Result<int> id = game_.TakeSnapshot();
    if (!id.value) return ErrorObject(id.error);
    Json answer = JsonOf(api::Answer{{}, game_.CurrentStatus()});
    answer["snapshot"] = *id.value;
    return answer;
  }
  if (op == "restore") {
    auto id = request.find("snapshot");
    if (id == request.end()) return ErrorObject("the request has no \"snapshot\"");
    if (!id->is_number_integer()) return ErrorObject("\"snapshot\" must be a whole number");
    const auto number = id->get<long long>();
    // Checked before the cast to int: 4294967297 would otherwise wrap to 1 and restore a snapshot
    // nobody asked for.
    if (number < 1 || number > INT32_MAX) return ErrorObject("no snapshot " + std::to_string(number));
    Result<Status> status = game_.Restore(static_cast<int>(number));
    if (!status.value) return ErrorObject(status.error);
    return JsonOf(api::Answer{{}, *status.value});
  }
  if (op == "valid_actions") {
    Result<std::vector<ValidAction>> actions = game_.ValidActions();
    if (!actions.value) return ErrorObject(actions.error);
    Json answer = JsonOf(api::Answer{{}, game_.CurrentStatus()});
    answer["actions"] = JsonOf(*actions.value);
    return answer;
  }
  if (op == "world") {
    Json answer = JsonOf(api::Answer{{}, game_.CurrentStatus()});
    answer["world"] = JsonOf(WorldNow());
    return answer;
  }
  if (op == "quit") {
    // Set before the answer is built, so the loop in RunJsonLines stops after sending it and does
    // not end the game a second time.
    finished_ = true;
    if (game_.Ended()) return JsonOf(api::Answer{{}, game_.CurrentStatus()});
    return EndOfInput();
  }
  return ErrorObject("unknown op \"" + op + "\"");
}

Json JsonSession::EndOfInput() {
  Result<api::Answer> ended = game_.EndInput();
  // When the game refuses to end its input, the client still gets the current state instead of an
  // error.
  if (!ended.value) return JsonOf(api::Answer{{}, game_.CurrentStatus()});
  return JsonOf(*ended.value);
}

// Reads straight from the stream buffer, byte by byte, so the size limit holds while the line is
// still arriving. The line end is consumed but not stored.
std::optional<RequestLine> ReadRequestLine(std::istream& in) {
  RequestLine line;
  std::streambuf* buffer = in.rdbuf();
  bool any = false;
  for (;;) {
    // Kept as an int, because as a char the byte 0xFF could not be told from the end of input.
    const int c = buffer->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      if (!any) return std::nullopt;
      line.cut = true;
      return line;
    }
    any = true;
    if (c == '\n') return line;
    // Past the limit the bytes are read but not stored, up to the line end, so the next call
    // starts at a fresh request.
    if (line.text.size() < kLongestRequest)
      line.text.push_back(static_cast<char>(c));
    else
      line.overlong = true;
  }
}

int RunJsonLines(const std::string& gamePath, std::optional<std::uint32_t> seed, std::istream& in,
                 std::ostream& out) {
  Result<std::unique_ptr<Game>> opened = Game::Open(gamePath, seed);
  if (!opened.value) {
    // A failed start is reported on the output stream in the form of a greeting, with "error"
    // beside "protocol"; the exit status is still 0.
    Json refusal = {{"protocol", kProtocolVersion}};
    refusal.update(ErrorObject(opened.error));
    Send(out, refusal);
    return 0;
  }
  // The session holds a reference to the game, so opened must outlive it.
  JsonSession session(**opened.value);
  Send(out, session.Greeting());
  while (!session.Finished()) {
    std::optional<RequestLine> request = ReadRequestLine(in);
    if (!request) {
      Send(out, session.EndOfInput());
      break;
    }
    if (request->text.empty() && !request->cut) continue;  // a blank line asks nothing
    if (request->overlong) {
      Send(out, ErrorObject("the request is longer than 1 MiB"));
    } else if (request->cut) {
      Send(out, ErrorObject("the input ended inside a request"));
    } else {
      Send(out, session.Answer(request->text));
    }
    // A line cut off by the end of input gets two objects: the error above, then the end of the
    // game.
    if (request->cut) {
      Send(out, session.EndOfInput());
      break;
    }
  }
  return 0;
}

}  // namespace plyx::api

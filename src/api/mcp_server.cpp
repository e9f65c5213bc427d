/*
 * Serves one game to an MCP client as JSON-RPC messages, one a line. RunMcpServer reads a message,
 * Reply checks its envelope, and either CallTool or Dispatch produces the result. Null is the
 * signal between them: from CallTool or Dispatch it means an unknown name, from Reply it means
 * that nothing is to be sent. Failures come in two kinds: a malformed call is a JSON-RPC error,
 * while a refusal by the game or a bad tool argument is an ordinary result marked isError, which
 * the agent can read and act on.
 */
#include "api/mcp_server.h"

#include <iostream>

#include "api/json_answers.h"
#include "api/json_lines.h"

namespace plyx::api {
namespace {

using json = Json;

// JSON-RPC 2.0 error codes.
constexpr int kParseError = -32700;
constexpr int kInvalidRequest = -32600;
constexpr int kMethodNotFound = -32601;
constexpr int kInvalidParams = -32602;

// The id repeats the one in the request, and is null when none could be read from it.
json RpcError(const json& id, int code, const std::string& message) {
  return {{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", message}}}};
}

json NoArguments() { return {{"type", "object"}, {"properties", json::object()}}; }

// The inner braces around "line" make a one-element array, as a JSON schema's "required" has to
// be.
json LineArgument(const char* what) {
  return {{"type", "object"},
          {"properties", {{"line", {{"type", "string"}, {"description", what}}}}},
          {"required", {"line"}}};
}

json Tool(const char* name, const char* description, json schema) {
  return {{"name", name}, {"description", description}, {"inputSchema", std::move(schema)}};
}

// A tool's result: the text for the agent to read, the data beside it.
json ToolResult(const std::string& text, json data) {
  // The extra pair of braces makes "content" an array holding a single text object.
  return {{"content", {{{"type", "text"}, {"text", text}}}}, {"structuredContent", std::move(data)},
          {"isError", false}};
}

json ToolError(const std::string& message) {
  return {{"content", {{{"type", "text"}, {"text", message}}}}, {"isError", true}};
}

// A brass lamp and a sword give "brass lamp, sword"; an empty list gives "nothing", so the
// sentences built around it still read well.
std::string Names(const std::vector<Thing>& things) {
  std::string names;
  for (const Thing& thing : things) {
    if (!names.empty()) names += ", ";
    names += thing.adjective.empty() ? thing.name : thing.adjective + " " + thing.name;
  }
  return names.empty() ? "nothing" : names;
}

// One line an agent reads at a glance.
std::string ShortState(const Status& status) {
  // Gives for instance "[Hall (room 5), score 10 of 100, 12 moves; waiting for command]"; the
  // ending is put in before the bracket closes.
  std::string line = "[" + status.roomName + " (room " + std::to_string(status.room) + "), score " +
                     std::to_string(status.score) + " of " + std::to_string(status.possibleScore) + ", " +
                     std::to_string(status.moves) + " moves; waiting for " + std::string(NameOf(status.waiting));
  if (status.ending != Ending::None) line += "; the game has ended: " + std::string(NameOf(status.ending));
  return line + "]";
}

json AnswerResult(const Answer& answer) { return ToolResult(answer.text + "\n" + ShortState(answer.status), JsonOf(answer)); }

}  // namespace

// The names and argument names here must match the ones CallTool tests for: a tool listed here but
// not handled there would be answered as unknown.
json McpTools() {
  return json::array({
      Tool("play", "Type one line into the game (a command, or the answer to the game's question; "
                   "an empty line answers a pause) and read what it writes and the state after.",
           LineArgument("the typed line, at most 80 characters")),
      Tool("status", "The state: room, score, moves, what is carried and here, what the game waits for.",
           NoArguments()),
      Tool("peek", "What a line would do, with everything put back afterwards: nothing changes.",
           LineArgument("the line to try")),
      Tool("valid_actions", "The commands that would change the game from here, one of each group that "
                            "leads to the same state.",
           NoArguments()),
      Tool("inventory", "What is carried and worn.", NoArguments()),
      Tool("map", "The rooms seen so far and their known exits.", NoArguments()),
      Tool("undo", "Take back the last line (the game's own UNDO).", NoArguments()),
      Tool("restart", "Back to the first command of the game.", NoArguments()),
      Tool("save_state", "Keep the state in memory; gives a state_id for load_state.", NoArguments()),
      Tool("load_state", "Put a state kept by save_state back.",
           {{"type", "object"},
            {"properties", {{"state_id", {{"type", "integer"}, {"description", "from save_state"}}}}},
            {"required", {"state_id"}}}),
  });
}

// Every branch that knows the name returns an object, even on failure, because the caller takes
// null for an unknown tool.
json McpServer::CallTool(const std::string& name, const json& arguments) {
  // Called only by the tools that take a line, so the others do not fail for want of one.
  auto line = [&]() -> Result<std::string> {
    auto found = arguments.find("line");
    if (found == arguments.end() || !found->is_string())
      return Result<std::string>::Refused("the argument \"line\" must be a string");
    return {found->get<std::string>(), {}};
  };
  if (name == "play" || name == "peek") {
    Result<std::string> typed = line();
    if (!typed.value) return ToolError(typed.error);
    Result<Answer> answer = name == "play" ? game_.Play(*typed.value) : game_.Peek(*typed.value);
    return answer.value ? AnswerResult(*answer.value) : ToolError(answer.error);
  }
  if (name == "status") {
    const Status status = game_.CurrentStatus();
    return ToolResult(ShortState(status), JsonOf(status));
  }
  if (name == "valid_actions") {
    Result<std::vector<ValidAction>> actions = game_.ValidActions();
    if (!actions.value) return ToolError(actions.error);
    std::string text;
    for (const ValidAction& action : *actions.value) text += action.line + "\n";
    // The list is wrapped in an object because structured content must be an object, not a bare
    // array.
    return ToolResult(text, {{"actions", JsonOf(*actions.value)}});
  }
  if (name == "inventory") {
    const Status status = game_.CurrentStatus();
    return ToolResult("Carried: " + Names(status.carried) + ". Worn: " + Names(status.worn) + ".",
                      {{"carried", JsonOf(status).at("carried")}, {"worn", JsonOf(status).at("worn")}});
  }
  if (name == "map") {
    World world = WorldNow();
    const int here = game_.CurrentStatus().room;
    // WorldNow lists every room; the unseen ones are dropped here so that the map gives nothing
    // away. The player's own room stays even when it is not marked as seen.
    std::erase_if(world.rooms, [here](const WorldRoom& room) { return !room.seen && room.room.number != here; });
    std::string text;
    for (const WorldRoom& room : world.rooms) {
      text += room.room.name + " (room " + std::to_string(room.room.number) + "):";
      // A room comes out as a line such as "Hall (room 5): north to 6 east to 7".
      for (const auto& [direction, to] : room.exits) text += " " + direction + " to " + std::to_string(to);
      text += "\n";
    }
    return ToolResult(text, {{"rooms", JsonOf(world).at("rooms")}});
  }
  if (name == "undo") {
    // Goes in as a typed line, so whatever the game writes in reply comes back like that of any
    // other command.
    Result<Answer> answer = game_.Play("undo");
    return answer.value ? AnswerResult(*answer.value) : ToolError(answer.error);
  }
  if (name == "restart") {
    Result<Answer> answer = game_.Restart();
    return answer.value ? AnswerResult(*answer.value) : ToolError(answer.error);
  }
  if (name == "save_state") {
    Result<int> id = game_.TakeSnapshot();
    if (!id.value) return ToolError(id.error);
    return ToolResult("Saved as state " + std::to_string(*id.value) + ".", {{"state_id", *id.value}});
  }
  if (name == "load_state") {
    auto found = arguments.find("state_id");
    if (found == arguments.end() || !found->is_number_integer())
      return ToolError("the argument \"state_id\" must be a whole number");
    const auto id = found->get<long long>();
    // The range is checked on the wide value, since the cast to int below could turn a huge number
    // into a valid id.
    if (id < 1 || id > INT32_MAX) return ToolError("no snapshot " + std::to_string(id));
    Result<Status> status = game_.Restore(static_cast<int>(id));
    if (!status.value) return ToolError(status.error);
    return ToolResult(ShortState(*status.value), JsonOf(*status.value));
  }
  return json();  // unknown: a protocol error, answered by the caller
}

json McpServer::Dispatch(const std::string& method, const json& params) {
  if (method == "initialize") {
    // The client's version when this server speaks it, else the newest.
    std::string version = kMcpProtocolVersion;
    if (params.contains("protocolVersion") && params["protocolVersion"].is_string()) {
      const std::string asked = params["protocolVersion"].get<std::string>();
      // A version missing from this list is answered with kMcpProtocolVersion, and the client
      // decides whether it can go on. A newly supported version has to be added here too.
      for (const char* known : {"2025-11-25", "2025-06-18", "2025-03-26", "2024-11-05"})
        if (asked == known) version = asked;
    }
    return {{"protocolVersion", version},
            {"capabilities", {{"tools", {{"listChanged", false}}}}},
            {"serverInfo", {{"name", "plyx"}, {"version", PLYX_VERSION}}},
            {"instructions", "A text adventure. Call play with a line to type; status tells what the game waits for."}};
  }
  // An empty object and not null, which Reply would report as an unknown method.
  if (method == "ping") return json::object();
  if (method == "tools/list") return {{"tools", McpTools()}};
  return json();
}

// The checks run from the outside in, each relying on the one before. A message that fails the
// envelope test is answered even without an id; a well-formed one without an id returns before any
// dispatch, so a tools/call sent as a notification plays nothing.
json McpServer::Reply(const std::string& message) {
  const json request = json::parse(message, nullptr, false);
  if (request.is_discarded()) return RpcError(nullptr, kParseError, "the message is not JSON");
  // is_object must come first, because value throws on anything that is not an object.
  if (!request.is_object() || request.value("jsonrpc", json()) != "2.0" || !request.contains("method") ||
      !request["method"].is_string())
    return RpcError(request.is_object() && request.contains("id") ? request["id"] : json(), kInvalidRequest,
                    "not a JSON-RPC 2.0 request");
  const std::string method = request["method"].get<std::string>();
  // A notification (no id) gets no reply.
  if (!request.contains("id")) return json();
  const json& id = request["id"];
  // Missing params count as an empty object, but an explicit null is kept as null and refused on
  // the next line.
  const json params = request.value("params", json::object());
  if (!params.is_object()) return RpcError(id, kInvalidParams, "params must be an object");
  json result;
  if (method == "tools/call") {
    if (!params.contains("name") || !params["name"].is_string())
      return RpcError(id, kInvalidParams, "tools/call needs the tool's name");
    const json arguments = params.value("arguments", json::object());
    if (!arguments.is_object()) return RpcError(id, kInvalidParams, "the arguments must be an object");
    result = CallTool(params["name"].get<std::string>(), arguments);
    // Tested here and not in CallTool, since only a JSON-RPC error can say that the tool does not
    // exist.
    if (result.is_null()) return RpcError(id, kInvalidParams, "unknown tool " + params["name"].get<std::string>());
  } else {
    result = Dispatch(method, params);
    if (result.is_null()) return RpcError(id, kMethodNotFound, "unknown method " + method);
  }
  return {{"jsonrpc", "2.0"}, {"id", id}, {"result", result}};
}

int RunMcpServer(const std::string& gamePath, std::optional<std::uint32_t> seed, std::istream& in,
                 std::ostream& out) {
  Result<std::unique_ptr<Game>> opened = Game::Open(gamePath, seed);
  if (!opened.value) {
    // Messages for people go to the error stream, because the output stream may carry nothing but
    // protocol messages.
    std::cerr << "plyx: " << opened.error << std::endl;
    return 0;
  }
  std::cerr << "plyx: serving " << gamePath << " over MCP" << std::endl;
  McpServer server(**opened.value);
  // The loop ends when the input closes between messages; the game is then released along with
  // opened.
  while (std::optional<RequestLine> message = ReadRequestLine(in)) {
    if (message->text.empty()) continue;
    // An overlong message is never parsed, so its id is unknown and the error carries null.
    json reply = message->overlong ? RpcError(nullptr, kInvalidRequest, "the message is longer than 1 MiB")
                                   : server.Reply(message->text);
    if (!reply.is_null())
      out << reply.dump(-1, ' ', false, json::error_handler_t::replace) << '\n' << std::flush;
    // A last message without a line end is still answered; after it there is nothing more to read.
    if (message->cut) break;
  }
  return 0;
}

}  // namespace plyx::api

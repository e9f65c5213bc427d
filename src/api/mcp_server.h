// plyx --mcp: the game served to agents over the Model Context Protocol on
// the standard streams (JSON-RPC 2.0, one message a line). Tools: play,
// status, peek, valid_actions, inventory, map, undo, restart, save_state
// and load_state. Diagnostics go to standard error only.
#pragma once
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "api/game.h"
#include "api/json_answers.h"

namespace plyx::api {

// The protocol version this server speaks when the client asks for one it
// does not know.
inline constexpr const char* kMcpProtocolVersion = "2025-11-25";

class McpServer {
 public:
  explicit McpServer(Game& game) : game_(game) {}
  // The reply to one message line; null for a notification.
  Json Reply(const std::string& message);

 private:
  Json Dispatch(const std::string& method, const Json& params);
  Json CallTool(const std::string& name, const Json& arguments);

  Game& game_;
};

// The tool definitions tools/list gives.
Json McpTools();

int RunMcpServer(const std::string& gamePath, std::optional<std::uint32_t> seed, std::istream& in,
                 std::ostream& out);

}  // namespace plyx::api

/*
 * Checks that exactly one game name was given, then hands it with the seed and the standard
 * streams to the MCP server or the JSON lines loop.
 */
#include "api/for_programs.h"

#include <iostream>

#include "api/json_lines.h"
#include "api/mcp_server.h"

namespace plyx::api {

int RunForPrograms(const Options& options) {
  if (options.gameArguments.size() != 1) {
    std::cerr << "plyx: " << (options.mcp ? "--mcp" : "--json") << " needs the game's name: plyx "
              << (options.mcp ? "--mcp" : "--json") << " GAME" << std::endl;
    return 0;
  }
  const std::string& game = options.gameArguments.front();
  // When both modes are set, MCP wins.
  if (options.mcp) return RunMcpServer(game, options.seed, std::cin, std::cout);
  return RunJsonLines(game, options.seed, std::cin, std::cout);
}

}  // namespace plyx::api

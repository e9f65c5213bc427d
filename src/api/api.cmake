# The library layer: the game as an object, the JSON lines mode and the MCP
# server, above the session. Threads: the game runs on a thread of its own.
# Every source is named here, as the core library's are.
add_library(plyxapi STATIC
  ${CMAKE_CURRENT_LIST_DIR}/for_programs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_console.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_status.cpp
  ${CMAKE_CURRENT_LIST_DIR}/json_answers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/json_lines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mcp_server.cpp
  ${CMAKE_CURRENT_LIST_DIR}/valid_actions.cpp)
target_link_libraries(plyxapi PUBLIC plyxcore nlohmann_json::nlohmann_json Threads::Threads)

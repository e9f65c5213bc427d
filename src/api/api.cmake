# The library layer: the game as an object, the JSON lines mode and the MCP
# server, above the session. Threads: the game runs on a thread of its own.
file(GLOB PLYX_API_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_library(plyxapi STATIC ${PLYX_API_SOURCES})
target_link_libraries(plyxapi PUBLIC plyxcore nlohmann_json::nlohmann_json Threads::Threads)

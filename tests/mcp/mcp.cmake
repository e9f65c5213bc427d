# The MCP server tested with the official MCP TypeScript SDK's client from
# tests/mcp/node_modules (`npm ci --prefix tests/mcp`). Skipped, with the
# reason, when node or the SDK is missing.
find_program(PLYX_MCP_NODE NAMES node nodejs)
if(PLYX_MCP_NODE)
  add_test(NAME mcp/sdk_client
    COMMAND ${PLYX_MCP_NODE} ${CMAKE_CURRENT_LIST_DIR}/mcp_sdk_test.mjs $<TARGET_FILE:plyx> ${PROJECT_BINARY_DIR}/games/hollow)
else()
  add_test(NAME mcp/sdk_client COMMAND sh -c "echo 'skipped: node is not installed'; exit 77")
endif()
set_tests_properties(mcp/sdk_client PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)

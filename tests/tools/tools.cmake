# The tools and the recording, run as their users run them.
add_test(NAME tools/cli
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/tools/tools_cli.sh $<TARGET_FILE:plyx-gamewriter> $<TARGET_FILE:plyx-inspect>)
add_test(NAME tools/record_replay
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/tools/record_replay.sh $<TARGET_FILE:plyx> ${PROJECT_BINARY_DIR}/games/hollow)
add_test(NAME tools/undo_limit
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/tools/undo_limit.sh $<TARGET_FILE:plyx> ${PROJECT_BINARY_DIR}/games/hollow)

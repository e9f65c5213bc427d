# The tools and the recording, run as their users run them.
add_test(NAME tools/cli
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/tools/tools_cli.sh $<TARGET_FILE:plyx-gamewriter> $<TARGET_FILE:plyx-inspect>)
add_test(NAME tools/record_replay
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/tools/record_replay.sh $<TARGET_FILE:plyx> ${PROJECT_BINARY_DIR}/games/hollow)
add_test(NAME tools/undo_limit
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/tools/undo_limit.sh $<TARGET_FILE:plyx> ${PROJECT_BINARY_DIR}/games/hollow)
add_test(NAME tools/package
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/tools/package.sh ${PROJECT_BINARY_DIR})
set_tests_properties(tools/package PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300 RUN_SERIAL TRUE)
add_test(NAME tools/docs_agree
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/tools/docs_agree.sh ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
add_test(NAME tools/demo_showcase
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/tools/demo_showcase.sh $<TARGET_FILE:plyx-gamewriter> $<TARGET_FILE:plyx-inspect> ${PROJECT_BINARY_DIR}/games/hollow)
add_test(NAME tools/record_in_tmux
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/tools/record_in_tmux.sh $<TARGET_FILE:plyx> ${PROJECT_BINARY_DIR}/games/hollow)
set_tests_properties(tools/record_in_tmux PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)

# The same tests on the demo's folder as a player leaves it (a printer file,
# saved games, a stray file): each plays its own copy of the game's files.
set(DEMO_WITH_LEFTOVERS ${CMAKE_CURRENT_BINARY_DIR}/demo-with-leftovers)
add_test(NAME tools/demo_with_leftovers
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/tools/demo_with_leftovers.sh ${PROJECT_BINARY_DIR}/games/hollow ${DEMO_WITH_LEFTOVERS})
set_tests_properties(tools/demo_with_leftovers PROPERTIES FIXTURES_SETUP demo_with_leftovers)
add_test(NAME tools/demo_showcase_beside_leftovers
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/tools/demo_showcase.sh $<TARGET_FILE:plyx-gamewriter> $<TARGET_FILE:plyx-inspect> ${DEMO_WITH_LEFTOVERS})
add_test(NAME tools/record_replay_beside_leftovers
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/tools/record_replay.sh $<TARGET_FILE:plyx> ${DEMO_WITH_LEFTOVERS})
add_test(NAME tools/undo_limit_beside_leftovers
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/tools/undo_limit.sh $<TARGET_FILE:plyx> ${DEMO_WITH_LEFTOVERS})
set_tests_properties(tools/demo_showcase_beside_leftovers tools/record_replay_beside_leftovers
  tools/undo_limit_beside_leftovers
  PROPERTIES FIXTURES_REQUIRED demo_with_leftovers)

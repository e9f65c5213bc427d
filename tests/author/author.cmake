# The author's test bench: plyx-test and plyx-explore, their library in
# the unit tests, and the demo's walkthrough files.
target_link_libraries(plyx_tests PRIVATE author)
add_test(NAME author/plyx_test_cli
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/plyx_test_cli.sh $<TARGET_FILE:plyx-gamewriter> $<TARGET_FILE:plyx-test> ${PROJECT_SOURCE_DIR} $<TARGET_FILE:plyx>)
add_test(NAME author/demo_walkthroughs
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/walkthroughs.sh $<TARGET_FILE:plyx-gamewriter> $<TARGET_FILE:plyx-test> ${PROJECT_SOURCE_DIR})
add_test(NAME author/plyx_explore_cli
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/plyx_explore_cli.sh $<TARGET_FILE:plyx-gamewriter> $<TARGET_FILE:plyx-explore>
          $<TARGET_FILE:plyx-test> ${PROJECT_SOURCE_DIR})
set_tests_properties(author/plyx_explore_cli author/demo_walkthroughs PROPERTIES TIMEOUT 300)
add_test(NAME author/writer_warnings
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/writer_warnings.sh $<TARGET_FILE:plyx-gamewriter>)

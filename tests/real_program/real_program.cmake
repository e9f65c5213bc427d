# The real program as a player meets it: started on pipes and on
# pseudo-terminals, sent keys, signals and hang-ups, with FIFOs and devices
# as its printer; its exit status and peak memory come from the system.
add_executable(real-program-tests
  ${CMAKE_CURRENT_SOURCE_DIR}/real_program/real_program.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/real_program/printer_kinds.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/real_program/long_lines.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/real_program/endings.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/real_program/endless_input.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/real_program/recording_and_control_bytes.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/real_program/busy_turn.cpp
  # The busy game comes from the benchmark of the worst legal turn.
  ${PROJECT_SOURCE_DIR}/bench/worst_turn_game.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/support/scratch_dir.cpp)
target_link_libraries(real-program-tests PRIVATE gamewriter GTest::gtest_main)
target_include_directories(real-program-tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/bench)
target_compile_definitions(real-program-tests PRIVATE PLYX_PROGRAM="$<TARGET_FILE:plyx>")
add_dependencies(real-program-tests plyx)
gtest_discover_tests(real-program-tests TEST_PREFIX real_program/ DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)

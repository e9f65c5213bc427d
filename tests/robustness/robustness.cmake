# The demo game against 10,000 random typed lines; a hang fails by the
# timeout, a crash or a sanitizer report by the exit status.
add_executable(random-play ${CMAKE_CURRENT_SOURCE_DIR}/robustness/random_play.cpp)
add_test(NAME robustness/random-lines
  COMMAND random-play $<TARGET_FILE:plyx> ${CMAKE_BINARY_DIR}/games/hollow/HOLLOW
          ${CMAKE_CURRENT_BINARY_DIR}/random-play-work)
set_tests_properties(robustness/random-lines PROPERTIES TIMEOUT 900)

# Damaged copies of the demo game and of a fixture game that uses most
# fields of the game files; the fixture is written at build time by our own
# game-file writer. The sanitizer build plays fewer of them.
set(ROBUSTNESS_TANGLE_OUT ${CMAKE_CURRENT_BINARY_DIR}/robustness-games/tangle)
set(ROBUSTNESS_TANGLE_FILES
  ${ROBUSTNESS_TANGLE_OUT}/TANGLE.DA1 ${ROBUSTNESS_TANGLE_OUT}/TANGLE.DA2
  ${ROBUSTNESS_TANGLE_OUT}/TANGLE.DA3 ${ROBUSTNESS_TANGLE_OUT}/TANGLE.DA4
  ${ROBUSTNESS_TANGLE_OUT}/TANGLE.DA5 ${ROBUSTNESS_TANGLE_OUT}/TANGLE.D$$)
add_custom_command(
  OUTPUT ${ROBUSTNESS_TANGLE_FILES}
  COMMAND plyx-gamewriter ${CMAKE_CURRENT_SOURCE_DIR}/robustness/games/tangle.game ${ROBUSTNESS_TANGLE_OUT}
  DEPENDS plyx-gamewriter ${CMAKE_CURRENT_SOURCE_DIR}/robustness/games/tangle.game
  COMMENT "Writing the game files of TANGLE"
  VERBATIM)
add_custom_target(robustness_tangle_game ALL DEPENDS ${ROBUSTNESS_TANGLE_FILES})

add_executable(broken-games ${CMAKE_CURRENT_SOURCE_DIR}/robustness/broken_games.cpp)
# The record layouts come from the records' own field tables (headers only).
target_include_directories(broken-games PRIVATE ${PROJECT_SOURCE_DIR}/src)
add_test(NAME robustness/broken-games
  COMMAND broken-games $<TARGET_FILE:plyx> ${CMAKE_CURRENT_BINARY_DIR}/broken-games-work
          ${CMAKE_BINARY_DIR}/games/hollow/HOLLOW ${ROBUSTNESS_TANGLE_OUT}/TANGLE)
set_tests_properties(robustness/broken-games PROPERTIES TIMEOUT 900)
if(PLYX_SANITIZE)
  set_tests_properties(robustness/broken-games PROPERTIES ENVIRONMENT PLYX_BROKEN_GAMES_COUNT=300)
endif()

# The demo game against typed noise: control characters, escape sequences,
# high bytes, long lines, Backspace runs.
add_executable(key-noise ${CMAKE_CURRENT_SOURCE_DIR}/robustness/key_noise.cpp)
add_test(NAME robustness/key-noise
  COMMAND key-noise $<TARGET_FILE:plyx> ${CMAKE_BINARY_DIR}/games/hollow/HOLLOW
          ${CMAKE_CURRENT_BINARY_DIR}/key-noise-work)
set_tests_properties(robustness/key-noise PROPERTIES TIMEOUT 900)

# The real program against game files that are directories or FIFOs,
# directories it may not read or write, a line of a megabyte and input that
# ends at every kind of prompt.
# The game's own prompts come from the fuzzing game (a number prompt, a
# question, a yes/no condition), written at build time.
set(ROBUSTNESS_PROMPTS_OUT ${CMAKE_CURRENT_BINARY_DIR}/robustness-games/prompts)
add_custom_command(
  OUTPUT ${ROBUSTNESS_PROMPTS_OUT}/FUZZ.DA1
  COMMAND plyx-gamewriter ${PROJECT_SOURCE_DIR}/fuzz/session.game ${ROBUSTNESS_PROMPTS_OUT}
  DEPENDS plyx-gamewriter ${PROJECT_SOURCE_DIR}/fuzz/session.game
  COMMENT "Writing the game files of FUZZ"
  VERBATIM)
add_custom_target(robustness_prompts_game ALL DEPENDS ${ROBUSTNESS_PROMPTS_OUT}/FUZZ.DA1)

add_executable(hostile-inputs ${CMAKE_CURRENT_SOURCE_DIR}/robustness/hostile_inputs.cpp)
target_link_libraries(hostile-inputs PRIVATE GTest::gtest_main)
target_compile_definitions(hostile-inputs PRIVATE
  PLYX_PROGRAM="$<TARGET_FILE:plyx>"
  PLYX_HOLLOW="${CMAKE_BINARY_DIR}/games/hollow/HOLLOW"
  PLYX_PROMPTS_GAME="${ROBUSTNESS_PROMPTS_OUT}/FUZZ"
  PLYX_WORK_DIR="${CMAKE_CURRENT_BINARY_DIR}/hostile-inputs-work")
add_dependencies(hostile-inputs plyx robustness_prompts_game)
gtest_discover_tests(hostile-inputs TEST_PREFIX "robustness/" DISCOVERY_TIMEOUT 60)

# The demo game against 10,000 random typed lines; a hang fails by the
# timeout, a crash or a sanitizer report by the exit status.
add_executable(random-play ${CMAKE_CURRENT_SOURCE_DIR}/robustness/random_play.cpp)
add_test(NAME robustness/random-lines
  COMMAND random-play $<TARGET_FILE:plyx> ${CMAKE_BINARY_DIR}/games/hollow/HOLLOW
          ${CMAKE_CURRENT_BINARY_DIR}/random-play-work)
set_tests_properties(robustness/random-lines PROPERTIES TIMEOUT 900)

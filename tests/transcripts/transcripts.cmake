# Transcript tests: every *.transcript file under tests/ is one CTest test,
# played by transcript-runner against plyx and the game-file writer.
add_executable(transcript-runner ${CMAKE_CURRENT_SOURCE_DIR}/transcripts/runner.cpp)
# The key names of the notation and its letter case come from src/platform.
target_include_directories(transcript-runner PRIVATE ${PROJECT_SOURCE_DIR}/src)

file(GLOB_RECURSE PLYX_TRANSCRIPTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.transcript)
foreach(transcript ${PLYX_TRANSCRIPTS})
  file(RELATIVE_PATH name ${CMAKE_CURRENT_SOURCE_DIR} ${transcript})
  string(REGEX REPLACE "\\.transcript$" "" name ${name})
  add_test(NAME ${name}
    COMMAND transcript-runner --plyx $<TARGET_FILE:plyx> --writer $<TARGET_FILE:plyx-gamewriter> ${transcript})
endforeach()

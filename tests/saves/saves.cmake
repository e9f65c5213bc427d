# The real program killed in the middle of its saves: the saved game stays
# whole.
add_executable(kill-during-save ${CMAKE_CURRENT_SOURCE_DIR}/saves/kill_during_save.cpp)
add_test(NAME saves/kill-during-save
  COMMAND kill-during-save $<TARGET_FILE:plyx> ${CMAKE_BINARY_DIR}/games/hollow/HOLLOW
          ${CMAKE_CURRENT_BINARY_DIR}/kill-during-save-work)
set_tests_properties(saves/kill-during-save PROPERTIES TIMEOUT 300)

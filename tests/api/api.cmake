# The real program in its --json mode: what the unit tests cannot show
# (the end of input inside a request, the exit status, standard output
# holding nothing but the answers).
add_test(NAME api/json_mode_program
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/json_mode.sh $<TARGET_FILE:plyx> ${PROJECT_BINARY_DIR}/games/hollow)
set_tests_properties(api/json_mode_program PROPERTIES TIMEOUT 60)

# The Python client (python/plyx.py) and its pytest tests.
add_test(NAME api/python_client
  COMMAND sh ${PROJECT_SOURCE_DIR}/python/tests/run.sh $<TARGET_FILE:plyx> ${PROJECT_BINARY_DIR}/games/hollow)
set_tests_properties(api/python_client PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)

# The browser tests of the web page (Debian's chromium driven by
# playwright-core from tests/web/node_modules: `npm ci --prefix tests/web`).
# Set PLYX_NATIVE_PLYX to a native build's plyx to compare the page's lines
# with its output too.
set(PLYX_NATIVE_PLYX "" CACHE FILEPATH "A native plyx whose output the web test compares with the page's")
add_test(NAME web/browser
  COMMAND ${PLYX_NODE} ${CMAKE_CURRENT_LIST_DIR}/run.mjs
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
set_tests_properties(web/browser PROPERTIES
  TIMEOUT 300
  SKIP_RETURN_CODE 77
  ENVIRONMENT "PLYX_WEB_SITE=${PLYX_WEB_SITE};PLYX_SOURCE_DIR=${PROJECT_SOURCE_DIR};PLYX_NATIVE_PLYX=${PLYX_NATIVE_PLYX};PLYX_WEB_ARTIFACTS=${PROJECT_BINARY_DIR}/web-test-artifacts")

# The WebAssembly build: `emcmake cmake -S . -B build-web && cmake --build
# build-web` makes the static site build-web/web/ (the page, plyx.js,
# plyx.wasm and the demo game). The game-file writer is built too and run
# under Node to write the demo game.
if(NOT CMAKE_BUILD_TYPE OR CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
  set(CMAKE_BUILD_TYPE Release)
endif()
# Exceptions carry the end of input and the end of the program to main, also
# across a wait that Asyncify has suspended.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

find_program(PLYX_NODE NAMES node nodejs REQUIRED)
# Emscripten's JavaScript optimiser needs the acorn module, which Debian
# keeps where Node does not look by itself.
if(EXISTS /usr/share/nodejs/acorn)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env "NODE_PATH=/usr/share/nodejs")
endif()
set(PLYX_WEB_SITE ${PROJECT_BINARY_DIR}/web)

# The core library as the native build has it, with the page's console
# in place of the terminal and the stop signals of a process.
plyx_add_core_library(${PLYX_WEB_FRONT_END_SOURCES})

add_executable(plyx ${PROJECT_SOURCE_DIR}/src/session/web_main.cpp)
target_link_libraries(plyx PRIVATE plyxcore)
set_target_properties(plyx PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PLYX_WEB_SITE})
target_link_options(plyx PRIVATE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sMODULARIZE -sEXPORT_NAME=createPlyx -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=FS -sFORCE_FILESYSTEM -lidbfs.js
  -sALLOW_MEMORY_GROWTH)

# The writer runs under Node with the real file system.
add_subdirectory(${PROJECT_SOURCE_DIR}/tools ${PROJECT_BINARY_DIR}/tools)
target_link_options(plyx-gamewriter PRIVATE -sNODERAWFS -sSINGLE_FILE -sEXIT_RUNTIME -sALLOW_MEMORY_GROWTH)

set(HOLLOW_OUT ${PLYX_WEB_SITE}/games/hollow)
add_custom_command(
  OUTPUT ${HOLLOW_OUT}/HOLLOW.DA1
  COMMAND ${PLYX_NODE} $<TARGET_FILE:plyx-gamewriter> ${PROJECT_SOURCE_DIR}/games/hollow/hollow.game ${HOLLOW_OUT}
  DEPENDS plyx-gamewriter ${PROJECT_SOURCE_DIR}/games/hollow/hollow.game
  COMMENT "Writing the game files of HOLLOW for the web page"
  VERBATIM)

# The page's own files, copied as they are.
file(GLOB PLYX_PAGE_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/*.html ${PROJECT_SOURCE_DIR}/web/*.js
     ${PROJECT_SOURCE_DIR}/web/*.css ${PROJECT_SOURCE_DIR}/web/*.webmanifest ${PROJECT_SOURCE_DIR}/web/*.svg)
set(PLYX_PAGE_COPIES)
foreach(source ${PLYX_PAGE_FILES})
  get_filename_component(name ${source} NAME)
  add_custom_command(OUTPUT ${PLYX_WEB_SITE}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${PLYX_WEB_SITE}/${name}
    DEPENDS ${source} VERBATIM)
  list(APPEND PLYX_PAGE_COPIES ${PLYX_WEB_SITE}/${name})
endforeach()
add_custom_target(web_site ALL DEPENDS ${PLYX_PAGE_COPIES} ${HOLLOW_OUT}/HOLLOW.DA1 plyx)

enable_testing()
include(${PROJECT_SOURCE_DIR}/tests/web/web_tests.cmake)
add_test(NAME web/keys_js
  COMMAND ${PLYX_NODE} --test ${PROJECT_SOURCE_DIR}/tests/platform/web_keys.test.mjs)

# `cmake --install build-web` puts the page where plyx-site looks for it
# by default: beside an installed plyx, in share/plyx/web.
install(DIRECTORY ${PLYX_WEB_SITE}/ DESTINATION share/plyx/web)

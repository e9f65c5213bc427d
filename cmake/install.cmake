# Installing plyx, its tools, the manual and the demo adventure, and the
# Debian package made from the same rules (cpack -G DEB).
include(GNUInstallDirs)

# Who answers for the Debian package; a distributor sets their own.
set(PLYX_PACKAGE_MAINTAINER "plyx maintainers <maintainers@plyx.invalid>" CACHE STRING
    "the Maintainer of the Debian package: a name and a mail address")

# Manual pages and the package's change log are installed compressed
# (gzip -9n: no name or time stamp inside, so the same sources give the
# same bytes), as Debian's policy asks.
set(PLYX_PACKAGE_DIR ${PROJECT_BINARY_DIR}/package)
configure_file(cmake/debian/changelog.in ${PLYX_PACKAGE_DIR}/changelog @ONLY)
set(PLYX_COMPRESSED)
foreach(source man/plyx.1 man/plyx-inspect.1 man/plyx-gamewriter.1 man/plyx-site.1 man/plyx-test.1 man/plyx-explore.1
               man/plyx-gamewriter.5
               ${PLYX_PACKAGE_DIR}/changelog)
  get_filename_component(name ${source} NAME)
  get_filename_component(source ${source} ABSOLUTE)
  add_custom_command(
    OUTPUT ${PLYX_PACKAGE_DIR}/${name}.gz
    COMMAND gzip -9n -c ${source} > ${PLYX_PACKAGE_DIR}/${name}.gz
    DEPENDS ${source}
    VERBATIM)
  list(APPEND PLYX_COMPRESSED ${PLYX_PACKAGE_DIR}/${name}.gz)
endforeach()
add_custom_target(plyx_compressed_docs ALL DEPENDS ${PLYX_COMPRESSED})

install(TARGETS plyx plyx-inspect plyx-gamewriter plyx-site plyx-test plyx-explore RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PLYX_PACKAGE_DIR}/plyx.1.gz ${PLYX_PACKAGE_DIR}/plyx-inspect.1.gz
              ${PLYX_PACKAGE_DIR}/plyx-gamewriter.1.gz ${PLYX_PACKAGE_DIR}/plyx-site.1.gz
              ${PLYX_PACKAGE_DIR}/plyx-test.1.gz ${PLYX_PACKAGE_DIR}/plyx-explore.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PLYX_PACKAGE_DIR}/plyx-gamewriter.5.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man5)
install(FILES cmake/debian/copyright ${PLYX_PACKAGE_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
# plyx finds the demo beside itself, in ../share/plyx/hollow.
install(FILES ${HOLLOW_FILES} games/hollow/hollow.game DESTINATION share/plyx/hollow)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES docs/hollow-map.svg DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)

set(CPACK_PACKAGE_NAME plyx)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interpreter for Brevadine 1.21 text adventures, with its game tools")
set(CPACK_PACKAGE_DESCRIPTION "plyx plays the text adventures of the Brevadine 1.21 authoring system
on a terminal (full screen, with colours, function keys and a status line)
or on a plain line stream for pipes, scripts and screen readers. Games are
saved and restored, transcripts go to a printer file, and a session can be
recorded and typed back.
.
The package also holds plyx-gamewriter, which writes a game's files from a
readable source text, plyx-inspect, which checks a game, prints its source,
draws its map and answers in JSON, plyx-site, which makes a static web
site of a collection of games, their manual pages and a small demo
adventure, The Hollow.")
set(CPACK_PACKAGE_CONTACT "${PLYX_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PLYX_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# An interpreter in /usr/bin (section games would ask for its programs in
# /usr/games).
set(CPACK_DEBIAN_PACKAGE_SECTION interpreters)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The packaged programs without their debugging information (18 MB of
# the plyx program alone); a build tree keeps it.
set(CPACK_STRIP_FILES ON)
include(CPack)

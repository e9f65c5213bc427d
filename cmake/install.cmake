# Installing plyx, its tools, the manual and the demo adventure, and the
# Debian package made from the same rules (cpack -G DEB).
include(GNUInstallDirs)

install(TARGETS plyx plyx-inspect plyx-gamewriter plyx-site plyx-test plyx-explore RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES man/plyx.1 man/plyx-inspect.1 man/plyx-gamewriter.1 man/plyx-site.1 man/plyx-test.1 man/plyx-explore.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES man/plyx-gamewriter.5 DESTINATION ${CMAKE_INSTALL_MANDIR}/man5)
# plyx finds the demo beside itself, in ../share/plyx/hollow.
install(FILES ${HOLLOW_FILES} games/hollow/hollow.game DESTINATION share/plyx/hollow)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES docs/hollow-map.svg DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)

set(CPACK_PACKAGE_NAME plyx)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interpreter for Brevadine 1.21 text adventures, with its game tools")
set(CPACK_PACKAGE_CONTACT "plyx developers <plyx@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES OFF)
include(CPack)

# `cmake --install` and the Debian package (`cpack --preset release`).
include(GNUInstallDirs)

# The game finds share/nightlatch beside its own bin folder, so these two do not follow the configurable folders.
install(TARGETS nightlatch RUNTIME DESTINATION bin)
install(DIRECTORY "${NIGHTLATCH_ASSET_DIR}" DESTINATION share)

install(FILES packaging/org.nightlatch.game.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
# Software centres read the game's description, screenshots and releases from here.
set(NIGHTLATCH_HOMEPAGE "https://nightlatch.example" CACHE STRING "Where the game is published, with its pictures/ beside")
configure_file(packaging/org.nightlatch.game.metainfo.xml.in org.nightlatch.game.metainfo.xml @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/org.nightlatch.game.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES packaging/nightlatch.svg DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
install(FILES packaging/nightlatch.6 DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nightlatch)
set(CPACK_PACKAGE_CONTACT "The Nightlatch developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "run for a bed, bar the door and hold out until dawn")
set(CPACK_PACKAGE_DESCRIPTION "A single-player defence game of fifty nights, in English and Vietnamese.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The box that says why the game cannot start is drawn in the X server's own fonts; without them only the terminal
# hears of it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xfonts-base)
include(CPack)

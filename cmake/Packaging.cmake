# The Debian package: `cpack -G DEB` in the build folder writes pimbleton_<version>_amd64.deb
# with the executable, its launcher, icon, AppStream file, manual page, licence, credits and
# translations.

# What Debian asks of every package's documentation folder: the copyright statement, the
# changelog and the manual page, compressed reproducibly (no name, no time stamp).
set(debian_doc ${CMAKE_BINARY_DIR}/debian-doc)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog ${debian_doc}/changelog @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/pimbleton.6 ${debian_doc}/pimbleton.6 @ONLY)
find_program(GZIP_TOOL gzip REQUIRED)
foreach(doc changelog pimbleton.6)
    execute_process(COMMAND ${GZIP_TOOL} -9nf ${debian_doc}/${doc} COMMAND_ERROR_IS_FATAL ANY)
endforeach()

set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/pimbleton)
install(FILES LICENSE DESTINATION ${doc_dir})
install(FILES ${debian_doc}/pimbleton.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES packaging/copyright ${debian_doc}/changelog.gz DESTINATION ${doc_dir})
install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME pimbleton)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pimbleton)
set(CPACK_PACKAGE_VENDOR "The Pimbleton developers")
set(CPACK_PACKAGE_CONTACT "The Pimbleton developers <developers@pimbleton.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "virtual pet who lives on your desktop")
set(CPACK_PACKAGE_DESCRIPTION "Pimbleton is a desktop virtual-pet game. You keep Pimble fed, happy and
his home clean, find him a job and climb a ladder of six employers, earn
and spend money, pay the weekly rent, borrow from the bank, play two small
games and chat with a friend over the network. Game time runs in real
time, and neglect ends the game.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Debian files games under /usr/games; a desktop program started from its launcher lives in
# /usr/bin, so the package sits with the other programs for the X desktop.
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://pimbleton.github.io")
# The libraries the executable links are found by dpkg-shlibdeps. What it cannot see: the
# SQLite driver the diary loads as a plug-in, Qt's own translations (OK, Cancel, Yes, No in every
# language of the game) that the game loads as files at start, and the type the windows are
# laid out for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qt6-translations-l10n")
# Qt's Wayland platform is a plug-in too: without it the game runs through XWayland on a
# Wayland desktop.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, fonts-dejavu-extra, qt6-wayland, fonts-noto-cjk | fonts-ipafont-gothic")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)

# `cpack -G DEB` in the build folder makes a Debian package of what `cmake --install` installs, under /usr.
set(YARVO_PACKAGE_MAINTAINER "Yarvo Chess maintainers <maintainers@yarvo.invalid>"
    CACHE STRING "Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME yarvo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${YARVO_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "chess program with a pixel-art board, and xboard chess engine")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Yarvo Chess plays standard chess and the variants Shatranj, Kinglet and
Self-take against you, with clocks, an analysis box and a move list. It
builds its own opening book, runs EPD test suites, and is also a chess
engine for XBoard (yarvo -w).")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS xboard)

# The Qt libraries come from dpkg-shlibdeps where it is installed, else from this list. Neither sees the
# platform plugins Qt loads at run time, so those are named in both cases.
find_program(YARVO_DPKG_SHLIBDEPS dpkg-shlibdeps)
set(package_depends)
if(YARVO_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  list(APPEND package_depends libc6 libgcc-s1 libstdc++6)
  if(YARVO_GUI)
    list(APPEND package_depends libqt6core6 libqt6gui6 libqt6widgets6)
  endif()
endif()
if(YARVO_GUI)
  list(APPEND package_depends qt6-qpa-plugins)
endif()
list(JOIN package_depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)

# The package's documents in Debian's form: the copyright file in the machine-readable format and, for a
# package that is its own upstream, the changelog compressed. A plain install puts them in the same place.
set(package_docs ${CMAKE_CURRENT_BINARY_DIR}/debian/doc)
configure_file(${CMAKE_SOURCE_DIR}/resources/desktop/copyright.in ${package_docs}/copyright @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/resources/desktop/changelog.in ${package_docs}/changelog @ONLY)
yarvo_gzipped(${package_docs}/changelog yarvo_changelog)
install(FILES ${package_docs}/copyright ${package_docs}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/yarvo)

set(YARVO_PACKAGED_ENGINE_ENTRY ${CPACK_PACKAGING_INSTALL_PREFIX}/${YARVO_XBOARD_PLUGINS_DIR}/yarvo.eng)
configure_file(${CMAKE_SOURCE_DIR}/resources/desktop/postinst.in ${CMAKE_CURRENT_BINARY_DIR}/debian/postinst @ONLY)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_BINARY_DIR}/debian/postinst)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)

# What `cmake --install` puts under the prefix: the program, its desktop entry, icon and AppStream metainfo
# (with the window), its compressed man page and the engine description XBoard reads to list it in Load
# Engine.
include(GNUInstallDirs)

set(YARVO_DESKTOP_ID io.github.yarvo.YarvoChess)
set(desktop_sources ${CMAKE_SOURCE_DIR}/resources/desktop)
set(YARVO_XBOARD_PLUGINS_DIR ${CMAKE_INSTALL_DATAROOTDIR}/games/plugins/xboard)
# Debian keeps games in games/ beside bin/ (/usr/games, /usr/local/games, both on its PATH); every prefix
# gets the same layout, so the .deb and a plain install name the program alike.
set(YARVO_INSTALL_GAMESDIR games CACHE STRING "Folder under the prefix that the program is installed in")

install(TARGETS yarvo RUNTIME DESTINATION ${YARVO_INSTALL_GAMESDIR})
# yarvo-uci starts the program as a UCI engine with no argument, for hosts that take only a path.
install(CODE "file(CREATE_LINK yarvo \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${YARVO_INSTALL_GAMESDIR}/yarvo-uci\" SYMBOLIC)")

# gzip -9n: the best compression, and no name or time in the header, so that a rebuild gives the same file.
find_program(YARVO_GZIP gzip REQUIRED)
function(yarvo_gzipped source target)
  add_custom_command(OUTPUT ${source}.gz
                     COMMAND ${YARVO_GZIP} -9n -f -k ${source}
                     DEPENDS ${source}
                     VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${source}.gz)
endfunction()

set(YARVO_MAN_PAGE ${CMAKE_CURRENT_BINARY_DIR}/man/yarvo.6)
configure_file(${desktop_sources}/yarvo.6.in ${YARVO_MAN_PAGE} @ONLY)
yarvo_gzipped(${YARVO_MAN_PAGE} yarvo_man_page)
install(FILES ${YARVO_MAN_PAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The desktop entry and the engine description name the installed program by its full path, so that they
# work whether or not the prefix's bin folder is on the PATH. The prefix is known only when installing
# (`cmake --install --prefix`, CPack's /usr), so they are filled in then, in a folder of their own for each
# destination so that two installs at once do not share one.
set(prefixed_templates ${desktop_sources}/yarvo.eng.in)
set(prefixed_destinations ${YARVO_XBOARD_PLUGINS_DIR})
if(YARVO_GUI)
  list(APPEND prefixed_templates ${desktop_sources}/${YARVO_DESKTOP_ID}.desktop.in)
  list(APPEND prefixed_destinations ${CMAKE_INSTALL_DATAROOTDIR}/applications)
endif()
install(CODE "
  cmake_path(APPEND CMAKE_INSTALL_PREFIX \"${YARVO_INSTALL_GAMESDIR}\" yarvo OUTPUT_VARIABLE YARVO_INSTALLED_BINARY)
  string(MD5 destination_key \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  set(staging \"${CMAKE_CURRENT_BINARY_DIR}/install-staging/\${destination_key}\")
  set(templates \"${prefixed_templates}\")
  set(destinations \"${prefixed_destinations}\")
  foreach(template destination IN ZIP_LISTS templates destinations)
    cmake_path(GET template STEM LAST_ONLY name)
    configure_file(\"\${template}\" \"\${staging}/\${name}\" @ONLY)
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/\${destination}\" TYPE FILE FILES \"\${staging}/\${name}\")
  endforeach()
  file(REMOVE_RECURSE \"\${staging}\")
")

if(YARVO_GUI)
  foreach(size 16 32 48 64 128 256)
    install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/yarvo-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${YARVO_DESKTOP_ID}.png)
  endforeach()
  configure_file(${desktop_sources}/${YARVO_DESKTOP_ID}.metainfo.xml.in
                 ${CMAKE_CURRENT_BINARY_DIR}/${YARVO_DESKTOP_ID}.metainfo.xml @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${YARVO_DESKTOP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
endif()

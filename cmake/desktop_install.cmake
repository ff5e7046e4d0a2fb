# What `cmake --install` puts under the prefix: the program, its desktop entry, icon and AppStream metainfo
# (with the window), its man page and the engine description XBoard reads to list it in Load Engine.
include(GNUInstallDirs)

set(YARVO_DESKTOP_ID io.github.yarvo.YarvoChess)
set(desktop_sources ${CMAKE_SOURCE_DIR}/resources/desktop)
set(YARVO_XBOARD_PLUGINS_DIR ${CMAKE_INSTALL_DATAROOTDIR}/games/plugins/xboard)

install(TARGETS yarvo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${desktop_sources}/yarvo.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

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
  cmake_path(APPEND CMAKE_INSTALL_PREFIX \"${CMAKE_INSTALL_BINDIR}\" yarvo OUTPUT_VARIABLE YARVO_INSTALLED_BINARY)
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

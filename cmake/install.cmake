# What `cmake --install` and the Debian package put on a system: the game, its
# menu entry, its software-centre entry, its icons and its manual page. The
# replay tool, the tests and the benchmarks have no install rules, so they
# never ship.
include(GNUInstallDirs)

# The name the desktop knows the game by: the menu entry's file name, the
# software-centre entry and the icon. src/app/main.cpp hands the same name to
# Qt so that docks group the game's windows with its menu entry.
set(ZUBBLE_APP_ID alt.zubble.zubble)

# Games have their own folder on Debian and most other systems (/usr/games).
set(ZUBBLE_INSTALL_GAMEDIR games CACHE STRING "Folder below the install prefix that takes the game")
install(TARGETS zubble RUNTIME DESTINATION ${ZUBBLE_INSTALL_GAMEDIR})

# The menu entry starts the game by its full path: /usr/games is not on every
# desktop session's PATH.
set(ZUBBLE_GAME_PATH ${CMAKE_INSTALL_PREFIX}/${ZUBBLE_INSTALL_GAMEDIR}/zubble)
configure_file(${PROJECT_SOURCE_DIR}/packaging/${ZUBBLE_APP_ID}.desktop.in
  ${PROJECT_BINARY_DIR}/${ZUBBLE_APP_ID}.desktop @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${ZUBBLE_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${ZUBBLE_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/zubble.6
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# Every icon size the picture generator draws in this build (icon<size>.png)
# goes to the hicolor theme under the game's desktop name.
foreach(size ${ZUBBLE_ICON_SIZES})
  install(FILES ${ZUBBLE_PICTURE_DIR}/icon${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${ZUBBLE_APP_ID}.png)
endforeach()

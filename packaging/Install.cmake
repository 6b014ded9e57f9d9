# `cmake --install <build>` (prefix /usr/local unless --prefix says otherwise) puts the game where a Debian
# desktop finds it:
#   bin/mooncap                                    the program
#   share/mooncap/assets/                          its built pictures, sounds and data (found from bin/ by itself)
#   share/applications/mooncap.desktop             the menu entry
#   share/icons/hicolor/256x256/apps/mooncap.png   its icon (and scalable/apps/mooncap.svg)
include(GNUInstallDirs)
install(TARGETS mooncap RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${MOONCAP_BUILT_ASSETS_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/mooncap/assets)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/mooncap.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${MOONCAP_BUILT_ASSETS_DIR}/art/frame/app_icon.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME mooncap.png)
install(FILES ${PROJECT_SOURCE_DIR}/assets/art/frame/app_icon.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME mooncap.svg)

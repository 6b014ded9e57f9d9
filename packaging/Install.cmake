# `cmake --install <build>` (prefix /usr/local unless --prefix says otherwise; layouts in InstallLayout.cmake):
#   bin/mooncap (or games/mooncap)                    the program
#   share/mooncap/assets/ (or share/games/mooncap/)   its built pictures, sounds and data
#   share/applications/mooncap.desktop                the menu entry
#   share/icons/hicolor/<N>x<N>/apps/mooncap.png      its icon at 16 to 256 px, and scalable/apps/mooncap.svg
#   share/metainfo/com.mooncap.halloween.metainfo.xml what software centres show
#   share/man/man6/mooncap.6.gz                       the manual page, made from the program's --help table
# `cmake -P <build>/uninstall.cmake` (or the `uninstall` target) removes it again, folders it made included.
set(MOONCAP_ICON_SIZES 16 24 32 48 64 128 256)
set(MOONCAP_APPSTREAM_ID com.mooncap.halloween)
set(packaging_out ${CMAKE_BINARY_DIR}/packaging)
set(icon_svg ${PROJECT_SOURCE_DIR}/assets/art/frame/app_icon.svg)
find_program(GZIP gzip REQUIRED)

# Icons, each size drawn from the SVG at that size (sharper than scaling one picture down).
set(packaging_outputs "")
foreach(size IN LISTS MOONCAP_ICON_SIZES)
  set(png ${packaging_out}/icons/${size}x${size}/mooncap.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${packaging_out}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} --format=png --width=${size} --height=${size} --keep-aspect-ratio --output=${png} ${icon_svg}
    DEPENDS ${icon_svg} COMMENT "Icon ${size}x${size}" VERBATIM)
  list(APPEND packaging_outputs ${png})
endforeach()

# The manual page, from the same option table as --help.
add_custom_command(OUTPUT ${packaging_out}/mooncap.6.gz
  COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:mooncap> -DGZIP=${GZIP} -DOUT=${packaging_out}/mooncap.6.gz
          -P ${PROJECT_SOURCE_DIR}/packaging/ManualPage.cmake
  DEPENDS mooncap ${PROJECT_SOURCE_DIR}/packaging/ManualPage.cmake COMMENT "Manual page mooncap(6)" VERBATIM)
list(APPEND packaging_outputs ${packaging_out}/mooncap.6.gz)
add_custom_target(mooncap_packaging ALL DEPENDS ${packaging_outputs})

configure_file(${PROJECT_SOURCE_DIR}/packaging/metainfo.xml.in
  ${packaging_out}/${MOONCAP_APPSTREAM_ID}.metainfo.xml @ONLY)

# Before anything is copied: the destinations of this install (layout from the environment) and which of
# their folders do not exist yet, so that uninstalling removes exactly the folders the install made. The
# record keeps them as made, $DESTDIR included, so a staging install never names a system folder.
set(MOONCAP_ICON_DIRS "")
foreach(size IN LISTS MOONCAP_ICON_SIZES)
  string(APPEND MOONCAP_ICON_DIRS " \"\${MOONCAP_SHAREDIR}/icons/hicolor/${size}x${size}/apps\"")
endforeach()
set(install_start [[
  if("$ENV{MOONCAP_INSTALL_LAYOUT}" STREQUAL "games")
    set(MOONCAP_BINDIR games)
    set(MOONCAP_DATADIR share/games/mooncap)
  elseif("$ENV{MOONCAP_INSTALL_LAYOUT}" STREQUAL "")
    set(MOONCAP_BINDIR "@CMAKE_INSTALL_BINDIR@")
    set(MOONCAP_DATADIR "@CMAKE_INSTALL_DATADIR@/mooncap")
  else()
    message(FATAL_ERROR "MOONCAP_INSTALL_LAYOUT is '$ENV{MOONCAP_INSTALL_LAYOUT}'; it may be 'games' or unset")
  endif()
  set(MOONCAP_SHAREDIR "@CMAKE_INSTALL_DATADIR@")
  set(record "@CMAKE_BINARY_DIR@/install_created_dirs.txt")
  set(created "")
  if(EXISTS "${record}")
    file(STRINGS "${record}" created)
  endif()
  foreach(dir "${MOONCAP_BINDIR}" "${MOONCAP_DATADIR}" "${MOONCAP_SHAREDIR}/applications"
              "${MOONCAP_SHAREDIR}/metainfo" "${MOONCAP_SHAREDIR}/man/man6"
              "${MOONCAP_SHAREDIR}/icons/hicolor/scalable/apps" @MOONCAP_ICON_DIRS@)
    set(path "${CMAKE_INSTALL_PREFIX}/${dir}")
    while(NOT IS_DIRECTORY "$ENV{DESTDIR}${path}" AND NOT path STREQUAL CMAKE_INSTALL_PREFIX)
      list(APPEND created "$ENV{DESTDIR}${path}")
      get_filename_component(path "${path}" DIRECTORY)
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES created)
  list(JOIN created "\n" created_text)
  file(WRITE "${record}" "${created_text}\n")
]])
string(CONFIGURE "${install_start}" install_start @ONLY)
install(CODE "${install_start}")


install(TARGETS mooncap RUNTIME DESTINATION "\${MOONCAP_BINDIR}")
install(DIRECTORY ${MOONCAP_BUILT_ASSETS_DIR}/ DESTINATION "\${MOONCAP_DATADIR}/assets")
install(FILES ${PROJECT_SOURCE_DIR}/packaging/mooncap.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size IN LISTS MOONCAP_ICON_SIZES)
  install(FILES ${packaging_out}/icons/${size}x${size}/mooncap.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME mooncap.svg)
install(FILES ${packaging_out}/${MOONCAP_APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${packaging_out}/mooncap.6.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/man/man6)

# What scripts/package.sh needs of this build besides the program itself.
configure_file(${PROJECT_SOURCE_DIR}/packaging/package.env.in ${packaging_out}/package.env @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/Uninstall.cmake.in ${CMAKE_BINARY_DIR}/uninstall.cmake @ONLY)
add_custom_target(uninstall COMMAND ${CMAKE_COMMAND} -P ${CMAKE_BINARY_DIR}/uninstall.cmake VERBATIM)

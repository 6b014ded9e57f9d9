# `cmake --install` into a fresh prefix: the program, its assets, the menu entry and the icon land where a
# Debian desktop looks, and the installed program finds its assets by itself (no --assets), from any folder.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/elsewhere")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${WORK}/prefix"
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${code})\n${out}\n${err}")
endif()
foreach(file bin/mooncap share/applications/mooncap.desktop share/icons/hicolor/256x256/apps/mooncap.png
             share/mooncap/assets/art/frame/logo.png share/mooncap/assets/data/studio_settings.json)
  if(NOT EXISTS "${WORK}/prefix/${file}")
    message(FATAL_ERROR "cmake --install did not put ${file} in place")
  endif()
endforeach()
file(READ "${WORK}/prefix/share/applications/mooncap.desktop" entry)
if(NOT entry MATCHES "\nExec=mooncap\n" OR NOT entry MATCHES "\nIcon=mooncap\n")
  message(FATAL_ERROR "the desktop entry does not start mooncap with its icon:\n${entry}")
endif()
# The game sends no start-up notification, so the entry must not promise one (the launcher would show a busy
# cursor until it gives up).
if(entry MATCHES "StartupNotify=true")
  message(FATAL_ERROR "the desktop entry promises a start-up notification the game never sends:\n${entry}")
endif()
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${WORK}/prefix/share/applications/mooncap.desktop"
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "desktop-file-validate: ${out}${err}")
  endif()
endif()
execute_process(COMMAND "${WORK}/prefix/bin/mooncap" --verbose --check-assets WORKING_DIRECTORY "${WORK}/elsewhere"
  RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 60)
if(NOT code EQUAL 0 OR NOT err MATCHES "Assets from ${WORK}/prefix/share/mooncap/assets")
  message(FATAL_ERROR "the installed program does not find its own assets (${code})\n${err}")
endif()
execute_process(COMMAND "${WORK}/prefix/bin/mooncap" --verbose --headless --frames 200 --data-dir "${WORK}/data"
  WORKING_DIRECTORY "${WORK}/elsewhere" RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 60)
if(NOT code EQUAL 0 OR NOT err MATCHES "Scene opened: MainMenuScene")
  message(FATAL_ERROR "the installed program does not reach the home screen (${code})\n${err}")
endif()
execute_process(COMMAND "${WORK}/prefix/bin/mooncap" --version OUTPUT_VARIABLE version RESULT_VARIABLE code)
if(NOT code EQUAL 0 OR NOT version MATCHES "^mooncap [0-9]+\\.[0-9]+\\.[0-9]+\n$")
  message(FATAL_ERROR "--version: ${code} '${version}'")
endif()

# A program without its assets anywhere says so in one line and fails, rather than showing an empty screen.
file(COPY "${WORK}/prefix/bin/mooncap" DESTINATION "${WORK}/lonely")
execute_process(COMMAND "${WORK}/lonely/mooncap" --headless --frames 5 --data-dir "${WORK}/data"
  RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 60)
string(REGEX MATCHALL "\n" lines "${err}")
list(LENGTH lines count)
if(NOT code EQUAL 1 OR NOT count EQUAL 1 OR NOT err MATCHES "No game assets found \\(looked in ${WORK}/lonely/assets")
  message(FATAL_ERROR "without assets: exit code ${code}, expected 1 and one line naming where it looked\n${err}")
endif()
file(REMOVE_RECURSE "${WORK}/lonely")

# Removing by the manifest leaves nothing, not even an empty folder; a folder that was there before stays.
function(expect_only_left root)
  file(GLOB_RECURSE left LIST_DIRECTORIES true RELATIVE "${root}" "${root}/*")
  if(NOT left STREQUAL "${ARGN}")
    message(FATAL_ERROR "after uninstalling, ${root} holds '${left}', expected '${ARGN}'")
  endif()
endfunction()
execute_process(COMMAND "${CMAKE_COMMAND}" -P "${BUILD}/uninstall.cmake" RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "uninstall.cmake failed (${code})\n${err}")
endif()
expect_only_left("${WORK}/prefix")

# The Debian games layout into a staging folder ($DESTDIR): the manifest names the files as they will be on
# the system, and uninstalling with the same $DESTDIR removes them, leaving the system's own folders alone.
file(MAKE_DIRECTORY "${WORK}/stage/usr/share/applications")
set(ENV{DESTDIR} "${WORK}/stage")
set(ENV{MOONCAP_INSTALL_LAYOUT} games)
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix /usr RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT EXISTS "${WORK}/stage/usr/games/mooncap"
   OR NOT EXISTS "${WORK}/stage/usr/share/games/mooncap/assets/data/studio_settings.json")
  message(FATAL_ERROR "the games layout did not install (${code})\n${err}")
endif()
file(STRINGS "${BUILD}/install_manifest.txt" manifest)
list(GET manifest 0 first)
if(NOT first MATCHES "^/usr/")
  message(FATAL_ERROR "the manifest names ${first}, not the path on the system")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -P "${BUILD}/uninstall.cmake" RESULT_VARIABLE code ERROR_VARIABLE err)
unset(ENV{MOONCAP_INSTALL_LAYOUT})
unset(ENV{DESTDIR})
if(NOT code EQUAL 0)
  message(FATAL_ERROR "uninstall.cmake with DESTDIR failed (${code})\n${err}")
endif()
expect_only_left("${WORK}/stage" usr usr/share usr/share/applications)

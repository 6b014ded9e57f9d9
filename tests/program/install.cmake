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
execute_process(COMMAND "${WORK}/prefix/bin/mooncap" --check-assets WORKING_DIRECTORY "${WORK}/elsewhere"
  RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 60)
if(NOT code EQUAL 0 OR NOT err MATCHES "Assets from ${WORK}/prefix/share/mooncap/assets")
  message(FATAL_ERROR "the installed program does not find its own assets (${code})\n${err}")
endif()
execute_process(COMMAND "${WORK}/prefix/bin/mooncap" --headless --frames 200 --data-dir "${WORK}/data"
  WORKING_DIRECTORY "${WORK}/elsewhere" RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 60)
if(NOT code EQUAL 0 OR NOT err MATCHES "Scene opened: MainMenuScene")
  message(FATAL_ERROR "the installed program does not reach the home screen (${code})\n${err}")
endif()

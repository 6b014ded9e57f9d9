# Started without --headless where there is no display: one line saying so and a failing exit, at once (SDL
# would otherwise run the game on its off-screen driver, seen by nobody, for ever).
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
                        "${PROGRAM}" --verbose --data-dir "${WORK}/data"
  RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 60)
string(REGEX MATCHALL "no display" lines "${err}")
list(LENGTH lines count)
if(code EQUAL 0 OR NOT count EQUAL 1 OR err MATCHES "Scene opened")
  message(FATAL_ERROR "no display: exit code ${code}, ${count} lines saying so, expected a failure and one\n${err}")
endif()

# A seeded random child plays the game from the start for FRAMES frames of DT seconds of game time: the run ends
# with code 0 (nothing crashed, the sanitizers, when built in, found nothing), it played, it never quit the
# game, it reached both activities, and the textures and materials alive at the end (the world emptied) are
# only the catalogues' own.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")
# Both tutorials done: a random child cannot finish a tutorial (it waits for the one right drop), so without
# this the play would stay in the first activity it opened.
file(WRITE "${WORK}/data/preferences.json"
  "{\"version\": 1, \"int\": {\"DressUpTutorialCompletedKey\": 1, \"PaintTutorialCompletedKey\": 1}}")
execute_process(COMMAND "${PROGRAM}" --verbose --headless --data-dir "${WORK}/data" --monkey "${SEED}" --frames "${FRAMES}" --dt "${DT}"
  RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 1200)
file(WRITE "${WORK}/log.txt" "${err}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "random play (seed ${SEED}) ended with exit code ${code}; log in ${WORK}/log.txt\n${err}")
endif()
if(NOT err MATCHES "Random play: ([0-9]+) taps")
  message(FATAL_ERROR "random play: no summary line\n${err}")
endif()
if(CMAKE_MATCH_1 LESS 10)
  message(FATAL_ERROR "random play: only ${CMAKE_MATCH_1} taps in ${FRAMES} frames")
endif()
foreach(scene DressUpScene PaintScene)
  if(NOT err MATCHES "Scene opened: ${scene}")
    message(FATAL_ERROR "random play: the child never reached ${scene}; log in ${WORK}/log.txt")
  endif()
endforeach()
if(err MATCHES "runtime error:|AddressSanitizer|LeakSanitizer")
  message(FATAL_ERROR "random play: a sanitizer reported a problem; log in ${WORK}/log.txt")
endif()
if(NOT err MATCHES "Soak at the end[^\n]*materials 0")
  message(FATAL_ERROR "random play: materials are still alive after the world was emptied\n${err}")
endif()

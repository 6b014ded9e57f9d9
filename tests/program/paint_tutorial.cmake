# The paint tutorial played headless from a fresh data folder, a wrong action before each right one: it
# completes, the flag is stored, and the next visit has no tutorial. PROGRAM, SCRIPT, WORK.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")
execute_process(COMMAND "${PROGRAM}" --headless --scene PaintScene --character Kitten --data-dir "${WORK}/data"
                        --script "${SCRIPT}"
  WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 120)
if(NOT code EQUAL 0 OR NOT err MATCHES "Completed paint tutorial")
  message(FATAL_ERROR "tutorial: exit code ${code}, not completed\n${err}")
endif()
foreach(step step1 step3 step4 done)
  if(NOT EXISTS "${WORK}/tutorial_${step}.png")
    message(FATAL_ERROR "tutorial: no screenshot of ${step}")
  endif()
endforeach()
# The covered stamp and the second stroke did nothing; the right colour and mask did.
if(err MATCHES "Candy_Used|Ghost_Used" OR NOT err MATCHES "ColorRed_Used" OR NOT err MATCHES "KittenMask1_Used")
  message(FATAL_ERROR "tutorial: a covered palette answered, or the right choices did not\n${err}")
endif()
file(READ "${WORK}/data/preferences.json" prefs)
if(NOT prefs MATCHES "\"PaintTutorialCompletedKey\": *1")
  message(FATAL_ERROR "tutorial: the completion is not stored\n${prefs}")
endif()
# The next visit: no tutorial; the stamp palette answers at once.
file(WRITE "${WORK}/again.script" "wait 1.2\ntap 1135 202\nwait 0.3\n")
execute_process(COMMAND "${PROGRAM}" --headless --scene PaintScene --character Kitten --data-dir "${WORK}/data"
                        --script "${WORK}/again.script"
  WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 120)
if(NOT code EQUAL 0 OR err MATCHES "Completed paint tutorial" OR NOT err MATCHES "Ghost_Used")
  message(FATAL_ERROR "second visit: the tutorial ran again or the palettes stayed covered\n${err}")
endif()

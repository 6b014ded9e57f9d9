# The paint tutorial played headless from a fresh data folder, a wrong action before each right one: it
# completes, the flag is stored, and the next visit has no tutorial. PROGRAM, PROBE, SCRIPT, WORK.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")
execute_process(COMMAND "${PROGRAM}" --verbose --headless --scene PaintScene --character Kitten --data-dir "${WORK}/data"
                        --script "${SCRIPT}"
  WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 120)
if(NOT code EQUAL 0 OR NOT err MATCHES "Completed paint tutorial")
  message(FATAL_ERROR "tutorial: exit code ${code}, not completed\n${err}")
endif()
# The covered stamp of step 1, the covered colour and the face of step 4 answered "not yet", and the tutorial
# went on.
if(NOT err MATCHES "Not yet: StampsCover.*Completed paint tutorial" OR NOT err MATCHES "Not yet: ColorsCover"
   OR NOT err MATCHES "Not yet: face")
  message(FATAL_ERROR "tutorial: a covered palette did not answer a tap\n${err}")
endif()
foreach(step step1 step3 step4 done)
  if(NOT EXISTS "${WORK}/tutorial_${step}.png")
    message(FATAL_ERROR "tutorial: no screenshot of ${step}")
  endif()
endforeach()
file(READ "${WORK}/data/preferences.json" prefs)
if(NOT prefs MATCHES "\"PaintTutorialCompletedKey\": *1" OR NOT prefs MATCHES "\"KittenMask\": *50")
  message(FATAL_ERROR "tutorial: the completion or the mask chosen in step 4 is not stored\n${prefs}")
endif()
# The kept face: the first stroke in red (not a stamp: the covered stamp palette did not answer), the stroke
# tried during step 4 not painted (face pixels: x = screen x - 295, y = 639 - screen y).
execute_process(COMMAND "${PROBE}" "${WORK}/data/KittenPaintedFace.png" 195 78 195 187 RESULT_VARIABLE code OUTPUT_VARIABLE probed)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "tutorial: the kept face does not decode\n${probed}")
endif()
string(REGEX MATCH "pixel 195 78 ([0-9]+) ([0-9]+) " _ "${probed}")
if(CMAKE_MATCH_1 LESS 180 OR CMAKE_MATCH_2 GREATER 140)
  message(FATAL_ERROR "tutorial: the first stroke is not red on the kept face\n${probed}")
endif()
string(REGEX MATCH "pixel 195 187 ([0-9]+) ([0-9]+) " _ "${probed}")
if(CMAKE_MATCH_2 LESS 200)
  message(FATAL_ERROR "tutorial: the stroke of step 4 painted\n${probed}")
endif()
# The next visit: no tutorial; painting works at once and the back button asks to keep the face.
file(WRITE "${WORK}/again.script" "wait 1.2\ntap 1135 202\nwait 0.1\ntap 490 450\nwait 0.3\ntap 110 970\nwait 0.5\ntap 810 340\nwait 0.5\n")
execute_process(COMMAND "${PROGRAM}" --verbose --headless --scene PaintScene --character Kitten --data-dir "${WORK}/data"
                        --script "${WORK}/again.script"
  WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 120)
if(NOT code EQUAL 0 OR err MATCHES "Completed paint tutorial" OR NOT err MATCHES "File write on path")
  message(FATAL_ERROR "second visit: the tutorial ran again or the palettes stayed covered\n${err}")
endif()

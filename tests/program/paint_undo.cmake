# Undo and start again in Kitten's paint scene, headless by script, judged by the face each run keeps with
# "Yes": a red stroke kept as it is, against the same stroke followed by a glitter line, a stamp and a mask
# taken back with three taps on undo (the same file, byte for byte), and against a face wiped with start
# again and its tick (Kitten's clean face: the same as a run that painted nothing). PROGRAM, PROBE, WORK.
file(REMOVE_RECURSE "${WORK}")

set(START "wait 1.2\ntap 1135 662\nwait 0.1\ndrag 340 560 640 560 0.4\nwait 0.2\n")
set(KEEP "tap 110 970\nwait 0.4\ntap 810 340\nwait 0.5\n")
set(MORE "tap 985 432\nwait 0.1\ndrag 360 430 440 400 0.4\nwait 0.1\ntap 1135 202\nwait 0.1\ntap 590 420\nwait 0.2\ntap 985 892\nwait 0.6\n")
set(UNDO "tap 150 100\nwait 0.3\n")
set(WIPE "tap 830 100\nwait 0.6\nscreenshot question.png\ntap 810 340\nwait 0.5\n")

function(keep_face name script)
  set(dir "${WORK}/${name}")
  file(MAKE_DIRECTORY "${dir}/data")
  # The paint tutorial counts as done, so painting and the undo buttons are there from the start.
  file(WRITE "${dir}/data/preferences.json" [[{"float":{},"int":{"PaintTutorialCompletedKey":1},"string":{},"version":1}]])
  file(WRITE "${dir}/play.script" "${script}")
  execute_process(COMMAND "${PROGRAM}" --verbose --headless --scene PaintScene --character Kitten --data-dir "${dir}/data"
                          --script "${dir}/play.script"
    WORKING_DIRECTORY "${dir}" RESULT_VARIABLE code ERROR_VARIABLE err OUTPUT_VARIABLE out TIMEOUT 120)
  if(NOT code EQUAL 0 OR NOT EXISTS "${dir}/data/KittenPaintedFace.png")
    message(FATAL_ERROR "${name}: exit code ${code}, no kept face\n${err}${out}")
  endif()
  execute_process(COMMAND "${PROBE}" "${dir}/data/KittenPaintedFace.png" RESULT_VARIABLE code OUTPUT_VARIABLE probed)
  string(REGEX MATCH "digest ([0-9a-f]+)" _ "${probed}")
  if(NOT code EQUAL 0 OR NOT CMAKE_MATCH_1)
    message(FATAL_ERROR "${name}: the kept face does not decode\n${probed}")
  endif()
  set(${name} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  set(${name}_LOG "${err}${out}" PARENT_SCOPE)
endfunction()

keep_face(stroke "${START}screenshot stroke.png\n${KEEP}")
keep_face(undone "${START}${MORE}${UNDO}${UNDO}${UNDO}screenshot undone.png\n${KEEP}")
keep_face(painted "${START}${MORE}${KEEP}")
if(NOT undone STREQUAL stroke)
  message(FATAL_ERROR "three undos did not bring back the face of the stroke alone")
endif()
if(painted STREQUAL stroke)
  message(FATAL_ERROR "the glitter and the stamp left no mark: the undo check proves nothing")
endif()

# A mask and a stroke, wiped after the question: the clean face. Touching the face keeps it (and asks) even
# when nothing shows; the clean face comes from a stroke taken back.
keep_face(wiped "${START}tap 985 892\nwait 0.6\n${WIPE}${KEEP}")
keep_face(clean "${START}${UNDO}${KEEP}")
if(NOT wiped STREQUAL clean OR clean STREQUAL stroke)
  message(FATAL_ERROR "start again did not leave Kitten's clean face")
endif()
if(NOT wiped_LOG MATCHES "Voice-over: StartAgainVO" OR NOT EXISTS "${WORK}/wiped/question.png")
  message(FATAL_ERROR "start again did not ask aloud\n${wiped_LOG}")
endif()
file(READ "${WORK}/wiped/data/preferences.json" prefs)
if(NOT prefs MATCHES "\"KittenMask\": *-1")
  message(FATAL_ERROR "start again left the mask on\n${prefs}")
endif()

# Kitten's face painted headless by script: kept with "Yes" (the PNG has the face picture's size, the stroke's
# red where it was, the face's own colour where it was erased, transparency outside the face, and the mask is
# stored), then painted again and refused with "No", then painted and the question closed with its cross:
# neither touches the kept face. Last, a normal start reads the kept face back without a complaint.
# PROGRAM, PROBE, SCRIPT (the keeping script), WORK.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")
# The paint tutorial counts as done, so painting is on from the start.
file(WRITE "${WORK}/data/preferences.json" [[{"float":{},"int":{"PaintTutorialCompletedKey":1},"string":{},"version":1}]])
set(FACE "${WORK}/data/KittenPaintedFace.png")

function(paint name script)
  execute_process(COMMAND "${PROGRAM}" --verbose --headless --scene PaintScene --character Kitten --data-dir "${WORK}/data"
                          --script "${script}"
    WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE code ERROR_VARIABLE err OUTPUT_VARIABLE out TIMEOUT 120)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${name}: exit code ${code}\n${err}")
  endif()
  set(LOG "${err}${out}" PARENT_SCOPE)
endfunction()

function(probe)
  execute_process(COMMAND "${PROBE}" "${FACE}" ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the kept face does not decode: ${out}")
  endif()
  set(PROBED "${out}" PARENT_SCOPE)
  string(REGEX MATCH "digest ([0-9a-f]+)" _ "${out}")
  set(DIGEST "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

function(expect_pixel x y test)
  string(REGEX MATCH "pixel ${x} ${y} ([0-9]+) ([0-9]+) ([0-9]+) ([0-9]+)" _ "${PROBED}")
  set(r ${CMAKE_MATCH_1})
  set(g ${CMAKE_MATCH_2})
  set(b ${CMAKE_MATCH_3})
  set(a ${CMAKE_MATCH_4})
  cmake_language(EVAL CODE "if(NOT (${test}))\n message(FATAL_ERROR \"pixel ${x} ${y} is \${r} \${g} \${b} \${a}, expected ${test}\")\nendif()")
endfunction()

# 1. Keep.
paint(keep "${SCRIPT}")
foreach(shot stroke decorated erased question)
  if(NOT EXISTS "${WORK}/${shot}.png")
    message(FATAL_ERROR "keep: no screenshot ${shot}.png")
  endif()
endforeach()
if(NOT LOG MATCHES "File write on path [^\n]*KittenPaintedFace.png" OR NOT LOG MATCHES "Scene opened: MainMenuScene")
  message(FATAL_ERROR "keep: the face was not written or the home screen did not open\n${LOG}")
endif()
# Face pixels, one a screen pixel: x = screen x - 295, y = 639 - screen y. The stroke ran at screen y 560 from
# x 340 to 640, the eraser from 560 to 660.
probe(104 78  195 78  335 78  1 1  385 307  195 260)
if(NOT PROBED MATCHES "size 390 312")
  message(FATAL_ERROR "keep: the face is not 390x312 (Kitten's face picture)\n${PROBED}")
endif()
expect_pixel(104 78 "r GREATER 180 AND g LESS 140 AND a EQUAL 255")  # red stroke
expect_pixel(195 78 "r GREATER 180 AND g LESS 140 AND a EQUAL 255")
expect_pixel(335 78 "g GREATER 200 AND a EQUAL 255")                 # erased back to the face
expect_pixel(1 1 "a EQUAL 0")                                        # outside the face's shape
expect_pixel(385 307 "a EQUAL 0")
expect_pixel(195 260 "a EQUAL 255")
set(KEPT "${DIGEST}")
file(READ "${WORK}/data/preferences.json" prefs)
if(NOT prefs MATCHES "\"KittenMask\": *50")
  message(FATAL_ERROR "keep: the mask KittenMask1 (50) is not stored\n${prefs}")
endif()

# 2. Paint again in blue and answer "No"; 3. paint and close the question with its cross (the child stays).
file(WRITE "${WORK}/no.script" "wait 1.2\ntap 1585 662\nwait 0.1\ndrag 340 500 640 500 0.4\nwait 0.2\ntap 985 892\nwait 0.2\ntap 110 970\nwait 0.4\ntap 1110 340\nwait 0.5\n")
file(WRITE "${WORK}/close.script" "wait 1.2\ntap 1585 662\nwait 0.1\ndrag 340 500 640 500 0.4\nwait 0.2\ntap 110 970\nwait 0.4\ntap 1420 820\nwait 0.4\ndrag 340 450 640 450 0.4\nwait 0.3\nscreenshot closed.png\n")
foreach(answer no close)
  paint(${answer} "${WORK}/${answer}.script")
  if(LOG MATCHES "File write on path")
    message(FATAL_ERROR "${answer}: a face was written\n${LOG}")
  endif()
  probe()
  if(NOT DIGEST STREQUAL KEPT)
    message(FATAL_ERROR "${answer}: the kept face changed")
  endif()
  file(READ "${WORK}/data/preferences.json" prefs)
  if(NOT prefs MATCHES "\"KittenMask\": *50")
    message(FATAL_ERROR "${answer}: the stored mask changed\n${prefs}")
  endif()
endforeach()
if(LOG MATCHES "Scene opened: MainMenuScene" OR NOT EXISTS "${WORK}/closed.png")
  message(FATAL_ERROR "close: the child was sent home\n${LOG}")
endif()

# 4. A normal start reads the kept face back at the loading scene.
execute_process(COMMAND "${PROGRAM}" --verbose --headless --frames 240 --data-dir "${WORK}/data" --screenshot "${WORK}/home.png"
  WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 120)
if(NOT code EQUAL 0 OR NOT err MATCHES "Scene opened: MainMenuScene")
  message(FATAL_ERROR "restart: exit code ${code}\n${err}")
endif()
if(err MATCHES "LoadSprite|KittenPaintedFace[^\n]*(refused|wrong|not)")
  message(FATAL_ERROR "restart: the kept face was refused\n${err}")
endif()

# 4b. The dress-up scene shows Kitten with the kept face (its rig logs "Paited sprite null" without one).
execute_process(COMMAND "${PROGRAM}" --verbose --headless --scene DressUpScene --character Kitten --frames 60
                        --data-dir "${WORK}/data" --screenshot "${WORK}/dressup.png"
  WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 120)
if(NOT code EQUAL 0 OR err MATCHES "Paited sprite null" OR err MATCHES "KittenPaintedFace[^\n]*(not the face|no usable|no PNG)")
  message(FATAL_ERROR "dress-up: exit code ${code}, or Kitten was shown without the kept face\n${err}")
endif()

# 5. A saved face of another size (here the back button's picture) is refused at start-up with one line naming
# it, and the file stays where it is.
get_filename_component(program_dir "${PROGRAM}" DIRECTORY)
file(COPY_FILE "${program_dir}/assets/art/ui/button_back.png" "${FACE}")
file(SIZE "${FACE}" before)
execute_process(COMMAND "${PROGRAM}" --verbose --headless --frames 240 --data-dir "${WORK}/data"
  WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 120)
if(NOT code EQUAL 0 OR NOT err MATCHES "KittenPaintedFace.png' is 160x160 pixels, not the face picture's 390x312")
  message(FATAL_ERROR "wrong size: exit code ${code}, not refused\n${err}")
endif()
file(SIZE "${FACE}" after)
if(NOT before EQUAL after)
  message(FATAL_ERROR "wrong size: the refused file was changed")
endif()

# 6. A face kept at the earlier face size (150x120, here the face picture of that size itself) is read, scaled
# up, with one info line and no complaint; the file stays as it was until a new face is kept.
file(COPY_FILE "${program_dir}/assets/art/characters/kitten/kitten_face.png" "${FACE}")
file(SIZE "${FACE}" before)
execute_process(COMMAND "${PROGRAM}" --verbose --headless --scene DressUpScene --character Kitten --frames 60
                        --data-dir "${WORK}/data" --screenshot "${WORK}/earlier.png"
  WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 120)
string(REGEX MATCHALL "KittenPaintedFace.png' is 150x120 pixels, an earlier face size: scaled to 390x312" scaled "${err}")
list(LENGTH scaled scaled_lines)
if(NOT code EQUAL 0 OR NOT scaled_lines EQUAL 1 OR err MATCHES "Paited sprite null" OR err MATCHES "\\[error\\][^\n]*KittenPaintedFace")
  message(FATAL_ERROR "earlier size: exit code ${code}, or the face was not read scaled with one line\n${err}")
endif()
file(SIZE "${FACE}" after)
if(NOT before EQUAL after)
  message(FATAL_ERROR "earlier size: the file was changed")
endif()

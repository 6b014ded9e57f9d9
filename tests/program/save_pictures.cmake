# A parent saves pictures of the characters from the parent section: with XDG_PICTURES_DIR pointing at a folder
# of the test, the line-up and one picture of each character (nine PNG files) appear in its "Mooncap Halloween"
# folder and nowhere else; the box says where. Played twice: once as a new player, once with Pipkin's saved
# pumpkin costume, which shows in Pipkin's place of the line-up and in Pipkin's own picture only.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
# Reference-screen pixels, origin bottom left: "Save pictures" of parental.json, then the box's OK.
file(WRITE "${WORK}/save.script" "wait 0.5\ntap 570 235\nwait 1.5\nscreenshot ${WORK}/SHOT\nwait 0.2\n")

# The script played with its own home, data folder and XDG_PICTURES_DIR; the box's screenshot is ${name}_box.png.
function(play name pictures)
  file(MAKE_DIRECTORY "${WORK}/${name}/home")
  file(READ "${WORK}/save.script" script)
  string(REPLACE "SHOT" "${name}_box.png" script "${script}")
  file(WRITE "${WORK}/${name}.script" "${script}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_CONFIG_HOME "HOME=${WORK}/${name}/home"
                          "XDG_PICTURES_DIR=${pictures}"
                          "${PROGRAM}" --verbose --headless --scene ParentalScene --data-dir "${WORK}/${name}/data"
                          --script "${WORK}/${name}.script"
    RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 120)
  if(NOT code EQUAL 0 OR NOT EXISTS "${WORK}/${name}_box.png")
    message(FATAL_ERROR "${name}: exit code ${code}, the box's screenshot written or not\n${err}")
  endif()
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(save name)
  file(MAKE_DIRECTORY "${WORK}/${name}/pictures")
  play(${name} "${WORK}/${name}/pictures")
  string(FIND "${err}" "Family pictures: 9 pictures saved in ${WORK}/${name}/pictures/Mooncap Halloween" said)
  if(said EQUAL -1)
    message(FATAL_ERROR "${name}: no line says the nine pictures were saved\n${err}")
  endif()
  # Nothing but the nine pictures outside the game's data folder, and no picture in it.
  file(GLOB_RECURSE written LIST_DIRECTORIES false "${WORK}/${name}/home/*" "${WORK}/${name}/pictures/*")
  file(GLOB_RECURSE pictures "${WORK}/${name}/pictures/Mooncap Halloween/*.png")
  file(GLOB_RECURSE in_data "${WORK}/${name}/data/*.png")
  list(LENGTH written all)
  list(LENGTH pictures nine)
  if(NOT all EQUAL 9 OR NOT nine EQUAL 9 OR in_data)
    message(FATAL_ERROR "${name}: expected the nine pictures only, found:\n${written}\nin the data folder: ${in_data}")
  endif()
  foreach(stem "Halloween friends" Mabble Tobble Frog Pipkin Kitten Monkey Quenby Bodo)
    file(GLOB found "${WORK}/${name}/pictures/Mooncap Halloween/${stem} *.png")
    list(LENGTH found one)
    if(NOT one EQUAL 1)
      message(FATAL_ERROR "${name}: no single picture named after '${stem}' in:\n${pictures}")
    endif()
    set(size "size 1080 1350")
    if(stem STREQUAL "Halloween friends")
      set(size "size 1920 1080")
    endif()
    execute_process(COMMAND "${PROBE}" "${found}" OUTPUT_VARIABLE probed RESULT_VARIABLE probe_code)
    string(FIND "${probed}" "${size}" sized)
    if(NOT probe_code EQUAL 0 OR sized EQUAL -1)
      message(FATAL_ERROR "${name}: ${found} is not a ${size} PNG: ${probed}")
    endif()
    string(REGEX REPLACE ".*digest ([0-9a-f]+).*" "\\1" digest "${probed}")
    string(REPLACE " " "_" key "${stem}")
    set(${name}_${key} "${found}" PARENT_SCOPE)
    set(${name}_${key}_digest "${digest}" PARENT_SCOPE)
    list(APPEND digests ${digest})
  endforeach()
  # Every character shows: no two pictures alike (an empty portrait would be the bare garden).
  list(REMOVE_DUPLICATES digests)
  list(LENGTH digests distinct)
  if(NOT distinct EQUAL 9)
    message(FATAL_ERROR "${name}: some of the nine pictures are alike")
  endif()
endfunction()

include("${CMAKE_CURRENT_LIST_DIR}/differing.cmake")

save(plain)
file(MAKE_DIRECTORY "${WORK}/costume/data")
configure_file("${CMAKE_CURRENT_LIST_DIR}/../data/pipkin_pumpkin_preferences.json" "${WORK}/costume/data/preferences.json" COPYONLY)
save(costume)

# The line-up at 1920x1080 (origin bottom left): Pipkin stands at x -0.9 units, 870 pixels from the left.
differing(pipkin "${plain_Halloween_friends}" "${costume_Halloween_friends}" 760 0 980 500)
if(pipkin LESS 3000)
  message(FATAL_ERROR "the saved pumpkin costume does not show in Pipkin's place of the line-up (${pipkin} pixels differ)")
endif()
differing(left "${plain_Halloween_friends}" "${costume_Halloween_friends}" 0 0 700 1080)
if(NOT left EQUAL 0)
  message(FATAL_ERROR "the line-up changed left of Pipkin (${left} pixels differ)")
endif()
if(plain_Pipkin_digest STREQUAL costume_Pipkin_digest OR NOT plain_Kitten_digest STREQUAL costume_Kitten_digest)
  message(FATAL_ERROR "the costume should change Pipkin's own picture and no other")
endif()

# A pictures folder that cannot be made (a file stands there): the box says so, one line is logged, and nothing
# is written.
file(MAKE_DIRECTORY "${WORK}/blocked")
file(WRITE "${WORK}/blocked/pictures" "not a folder")
play(blocked "${WORK}/blocked/pictures/inside")
string(REGEX MATCHALL "Family pictures: not saved[^\n]*" failed "${err}")
list(LENGTH failed lines)
file(GLOB_RECURSE written "${WORK}/blocked/home/*" "${WORK}/blocked/data/*.png")
if(NOT lines EQUAL 1 OR written)
  message(FATAL_ERROR "blocked: ${lines} failure lines, written: ${written}\n${err}")
endif()

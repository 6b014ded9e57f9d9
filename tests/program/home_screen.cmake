# The home screen played by scripts, headless:
#  1. start, reach the home screen, tap the jukebox (JukeboxStarted; the dance looks different from the idle; a
#     tap on the dress-up item during the dance opens nothing), wait for the end, tap the dress-up item, pick
#     Pipkin in the tutorial popup: DressUpScene opens with CharacterType Pipkin, and the loading overlay spins
#     over the faded screen meanwhile;
#  2. the same start with a saved pumpkin costume for Pipkin: Pipkin's box on the screen differs, the rest not;
#  3. the back key quits with the character selection open, and with the parental gate open;
#  4. --character sets the selected character of a scene opened directly; an unknown name exits 2.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(run name script)
  file(WRITE "${WORK}/${name}.script" "${script}")
  execute_process(COMMAND "${PROGRAM}" --headless --data-dir "${WORK}/${name}_data" --script "${WORK}/${name}.script"
    RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 180)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${name}: exit code ${code}\n${err}")
  endif()
  set(log "${err}" PARENT_SCOPE)
endfunction()

function(expect_line name log line)
  string(FIND "${log}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${name}: missing log line '${line}'\n${log}")
  endif()
endfunction()

# Differing pixels of two screenshots inside a box (origin at the bottom left).
function(differing out a b x0 y0 x1 y1)
  execute_process(COMMAND "${DIFF}" "${a}" "${b}" ${x0} ${y0} ${x1} ${y1} RESULT_VARIABLE code OUTPUT_VARIABLE count
    ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "png_region_diff failed: ${err}")
  endif()
  string(STRIP "${count}" count)
  set(${out} ${count} PARENT_SCOPE)
endfunction()

# Places on the 1920x1080 screen (script coordinates): the jukebox, the dress-up item, Pipkin's button in the
# popup, the parent-section button; Pipkin stands in the box PIPKIN_BOX.
set(JUKEBOX "960 640")
set(DRESS_UP "395 630")
set(PIPKIN_BUTTON "450 660")
set(PARENT_BUTTON "1804 964")
set(PIPKIN_BOX 795 30 945 290)

run(flow "wait 4
screenshot ${WORK}/idle.png
tap ${JUKEBOX}
wait 2
screenshot ${WORK}/dance.png
tap ${DRESS_UP}
wait 0.5
screenshot ${WORK}/dance_after_tap.png
wait 9
tap ${DRESS_UP}
wait 7.5
screenshot ${WORK}/popup.png
tap ${PIPKIN_BUTTON}
wait 0.0166
screenshot ${WORK}/loading1.png
screenshot ${WORK}/loading2.png
screenshot ${WORK}/loading3.png
screenshot ${WORK}/loading4.png
screenshot ${WORK}/loading5.png
screenshot ${WORK}/loading6.png
screenshot ${WORK}/loading7.png
screenshot ${WORK}/loading8.png
screenshot ${WORK}/loading9.png
wait 1
")
expect_line(flow "${log}" "Scene opened: MainMenuScene")
expect_line(flow "${log}" "JukeboxStarted")
expect_line(flow "${log}" "JukeboxStopped")
expect_line(flow "${log}" "Opening DressUpScene with CharacterType Pipkin")
expect_line(flow "${log}" "Scene opened: DressUpScene")
# Exactly one opening of the selection: the tap during the dance opened nothing.
string(REGEX MATCHALL "Character selection opened" openings "${log}")
list(LENGTH openings count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "flow: the character selection opened ${count} times, expected once (after the dance)\n${log}")
endif()
string(FIND "${log}" "JukeboxStopped" stopped)
string(FIND "${log}" "Character selection opened" opened)
if(opened LESS stopped)
  message(FATAL_ERROR "flow: the character selection opened during the dance\n${log}")
endif()
differing(changed "${WORK}/idle.png" "${WORK}/dance.png" 0 0 1920 1080)
if(changed LESS 20000)
  message(FATAL_ERROR "flow: the dance looks like the idle (${changed} pixels differ)")
endif()
# The loading overlay is drawn over the fader: in every frame of the fade towards the dress-up scene (the fader
# nearly opaque by the last of them) its orange spinner shows in the middle of the screen, and it turns.
foreach(i RANGE 1 9)
  execute_process(COMMAND "${DIFF}" --colour F28C28 "${WORK}/loading${i}.png" 860 440 1060 640 OUTPUT_VARIABLE orange)
  string(STRIP "${orange}" orange)
  if(orange LESS 300)
    message(FATAL_ERROR "flow: frame ${i} of the fade shows no loading spinner over it (${orange} orange pixels)")
  endif()
endforeach()
differing(turned "${WORK}/loading1.png" "${WORK}/loading2.png" 860 440 1060 640)
if(turned LESS 500)
  message(FATAL_ERROR "flow: the loading spinner does not turn")
endif()

# A saved costume: Pipkin in the pumpkin costume, written into the store before the run.
set(home "wait 4
screenshot ${WORK}/SHOT.png
wait 0.1
")
string(REPLACE "SHOT" "plain" plain_script "${home}")
run(plain "${plain_script}")
file(MAKE_DIRECTORY "${WORK}/costume_data")
file(WRITE "${WORK}/costume_data/preferences.json" [=[{
  "version": 1,
  "int": {"PipkinHatMainCostume": 1, "PipkinShirtMainCostume": 1, "PipkinPantMainCostume": 1, "PipkinShoesMainCostume": 1},
  "string": {"PipkinHatskin": "Pumpkin_Hat", "PipkinShirtskin": "Pumpkin_Shirt", "PipkinPantskin": "Pumpkin_Pant",
             "PipkinShoesskin": "Pumpkin_Shoes"},
  "float": {}
}]=])
string(REPLACE "SHOT" "costume" costume_script "${home}")
run(costume "${costume_script}")
differing(inside "${WORK}/plain.png" "${WORK}/costume.png" ${PIPKIN_BOX})
if(inside LESS 3000)
  message(FATAL_ERROR "costume: Pipkin's saved costume does not show (${inside} pixels differ in the box)")
endif()
differing(left "${WORK}/plain.png" "${WORK}/costume.png" 0 0 700 1080)
if(NOT left EQUAL 0)
  message(FATAL_ERROR "costume: ${left} pixels differ outside Pipkin's box (the left of the screen)")
endif()

# The back key quits at once, whatever is open: the rest of each script never runs.
foreach(case "popup;tap ${DRESS_UP}" "gate;tap ${PARENT_BUTTON}")
  list(GET case 0 name)
  list(GET case 1 open)
  run(back_${name} "wait 4
${open}
wait 1
key back
wait 30
screenshot ${WORK}/back_${name}_late.png
")
  expect_line(back_${name} "${log}" "Quitting the game from the home screen")
  if(EXISTS "${WORK}/back_${name}_late.png")
    message(FATAL_ERROR "back_${name}: the back key did not quit")
  endif()
endforeach()

# --character: the selected character of a scene opened directly; an unknown name lists the names, exit 2.
execute_process(COMMAND "${PROGRAM}" --headless --frames 3 --data-dir "${WORK}/character_data" --scene DressUpScene
                        --character Kitten RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 60)
if(NOT code EQUAL 0 OR NOT err MATCHES "Selected character: Kitten")
  message(FATAL_ERROR "--character Kitten: exit code ${code}\n${err}")
endif()
execute_process(COMMAND "${PROGRAM}" --scene DressUpScene --character Zed RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 30)
if(NOT code EQUAL 2 OR NOT err MATCHES "Zed" OR NOT err MATCHES "Pipkin, Mabble, Tobble, Quenby, Bodo, Frog, Monkey, Kitten")
  message(FATAL_ERROR "--character Zed: exit code ${code}, expected 2 and the list of names\n${err}")
endif()

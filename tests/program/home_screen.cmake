# The home screen played by scripts, headless:
#  1. start, reach the home screen, tap the jukebox (JukeboxStarted; the dance looks different from the idle; a
#     tap on the dress-up item during the dance opens nothing), wait for the end, tap the dress-up item, pick
#     Pipkin in the tutorial popup (Mabble's button, pressed first, only answers "not yet"): DressUpScene opens with CharacterType Pipkin, and the loading overlay spins
#     over the faded screen meanwhile;
#  2. the same start with a saved pumpkin costume for Pipkin: Pipkin's box on the screen differs, the rest not;
#  3. a tap on the door does not quit, a held finger does; the back key asks, with the character selection or
#     the parental gate open too, and quits only on the tick;
#  4. --character sets the selected character of a scene opened directly; an unknown name exits 2.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(run name script)
  file(WRITE "${WORK}/${name}.script" "${script}")
  execute_process(COMMAND "${PROGRAM}" --verbose --headless --data-dir "${WORK}/${name}_data" --script "${WORK}/${name}.script"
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

include("${CMAKE_CURRENT_LIST_DIR}/differing.cmake")

# Places on the 1920x1080 screen (script coordinates): the jukebox, the dress-up item, Pipkin's button in the
# popup, the parent-section button; Pipkin stands in the box PIPKIN_BOX.
set(JUKEBOX "960 640")
set(DRESS_UP "395 630")
set(PIPKIN_BUTTON "450 660")
set(MABBLE_BUTTON "790 660")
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
wait 1
tap ${MABBLE_BUTTON}
wait 6.5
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
# Mabble's button, pressed while only Pipkin may be picked, answers "not yet" and picks nothing.
expect_line(flow "${log}" "Not yet: Mabble's button")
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
configure_file("${CMAKE_CURRENT_LIST_DIR}/../data/pipkin_pumpkin_preferences.json" "${WORK}/costume_data/preferences.json" COPYONLY)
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

# Leaving takes a grown-up's intent: a tap on the door only shakes it, a finger held on it quits; the back key
# asks first, whatever is open, and quits only on the tick (the cross, or the back key again, closes the question).
# A run that quits never writes its late screenshot.
set(DOOR "116 964")
set(TICK "810 345")
set(CROSS "1110 345")
foreach(case "door_tap;tap ${DOOR};stays"
             "door_hold;down ${DOOR}\nwait 2\nup;quits"
             "back_popup_tick;tap ${DRESS_UP}\nwait 1\nkey back\nwait 1\nscreenshot ${WORK}/back_box.png\ntap ${TICK};quits"
             "back_gate_tick;tap ${PARENT_BUTTON}\nwait 1\nkey back\nwait 1\ntap ${TICK};quits"
             "back_cross;key back\nwait 1\ntap ${CROSS};stays"
             "back_twice;key back\nwait 1\nkey back;stays")
  list(GET case 0 name)
  list(GET case 1 actions)
  list(GET case 2 outcome)
  file(REMOVE "${WORK}/${name}_late.png")
  run(${name} "wait 4
${actions}
wait 3
screenshot ${WORK}/${name}_late.png
")
  string(FIND "${log}" "Quitting the game from the home screen" quit_line)
  if(outcome STREQUAL "quits" AND (quit_line EQUAL -1 OR EXISTS "${WORK}/${name}_late.png"))
    message(FATAL_ERROR "${name}: the game did not quit\n${log}")
  elseif(outcome STREQUAL "stays" AND (NOT quit_line EQUAL -1 OR NOT EXISTS "${WORK}/${name}_late.png"))
    message(FATAL_ERROR "${name}: the game quit\n${log}")
  endif()
endforeach()
if(NOT EXISTS "${WORK}/back_box.png")
  message(FATAL_ERROR "back_popup_tick: the question was not shown")
endif()

# --character: the selected character of a scene opened directly; an unknown name lists the names, exit 2.
execute_process(COMMAND "${PROGRAM}" --verbose --headless --frames 3 --data-dir "${WORK}/character_data" --scene DressUpScene
                        --character Kitten RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 60)
if(NOT code EQUAL 0 OR NOT err MATCHES "Selected character: Kitten")
  message(FATAL_ERROR "--character Kitten: exit code ${code}\n${err}")
endif()
execute_process(COMMAND "${PROGRAM}" --verbose --scene DressUpScene --character Zed RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 30)
if(NOT code EQUAL 2 OR NOT err MATCHES "Zed" OR NOT err MATCHES "Pipkin, Mabble, Tobble, Quenby, Bodo, Frog, Monkey, Kitten")
  message(FATAL_ERROR "--character Zed: exit code ${code}, expected 2 and the list of names\n${err}")
endif()

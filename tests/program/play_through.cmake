# The first play-through of a new player, headless, from an empty data folder, played like a child and a
# parent would: the greeting on the home screen; the dress-up activity with its tutorial to the end, one more
# costume, back; the paint activity with its tutorial (a stroke, a mask), "Yes"; the parent section through
# the gate (a wrong answer first, which keeps the home screen), music off, back; the jukebox; the back key
# quits. Then a second run on the same data folder: no greeting, no tutorial, the music stays off, and the
# costume, the painted face and the mask are on Pipkin on the home screen and in both activities.
#
# The gate is answered in passes (scripted_play.cmake). Frames of 0.05 s of game time keep the four runs
# short; every wait and drag is in game time, as a child's would be.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# Places on the 1920x1080 reference screen (origin bottom left), from the scenes' layout files.
set(DRESS_UP_ITEM "395 630")
set(PAINT_ITEM "1525 630")
set(PIPKIN_BUTTON "450 660")
set(PARENT_BUTTON "1804 964")
set(JUKEBOX "960 640")
set(BACK_BUTTON "120 960")
set(MUSIC_SWITCH "830 630")
set(PIPKIN_BOX 795 30 945 290)

include("${CMAKE_CURRENT_LIST_DIR}/scripted_play.cmake")

function(expect name text)
  foreach(line IN LISTS ARGN)
    string(FIND "${text}" "${line}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${name}: expected \"${line}\"; log in ${WORK}/${name}.log")
    endif()
  endforeach()
endfunction()

function(expect_none name text)
  foreach(line IN LISTS ARGN)
    string(FIND "${text}" "${line}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${name}: did not expect \"${line}\"; log in ${WORK}/${name}.log")
    endif()
  endforeach()
endfunction()

set(HOME_AND_DRESS_UP "# the home screen greets; the dress-up item; Pipkin in the tutorial popup
wait 4
screenshot ${WORK}/first_home.png
tap ${DRESS_UP_ITEM}
wait 7.5
tap ${PIPKIN_BUTTON}
# the dress-up tutorial: top, skirt, hat, shoes onto Pipkin as the voice asks
wait 11
screenshot ${WORK}/first_dressup_tutorial.png
drag 625 550 960 300 0.6
wait 4
drag 450 550 960 300 0.6
wait 2
drag 275 550 960 300 0.6
wait 5
drag 100 550 960 300 0.6
wait 10
# one more costume: the electro suit from the top left, then back home
drag 100 765 960 300 0.6
wait 2
screenshot ${WORK}/first_dressup_more.png
tap ${BACK_BUTTON}
wait 3
")
set(PAINT "# the paint activity: Pipkin; the tutorial's colour (after a covered stamp), a stroke, the first mask
tap ${PAINT_ITEM}
wait 7.5
tap ${PIPKIN_BUTTON}
wait 3
tap 1135 202
wait 0.2
tap 1135 662
wait 6.5
drag 340 560 640 560 0.5
wait 2.8
tap 985 892
wait 10
screenshot ${WORK}/first_paint_done.png
tap 110 970
wait 0.5
screenshot ${WORK}/first_love_this_paint.png
tap 810 340
wait 3
")
set(TO_THE_GATE "tap ${PARENT_BUTTON}
wait 1.5
")

# Pass 1: up to the first gate, for a wrong answer.
play(pass1 "${WORK}/pass1_data" "${HOME_AND_DRESS_UP}${PAINT}${TO_THE_GATE}" --dt 0.05)
last_digits(first "${LOG}")
string(SUBSTRING "${first}" 0 1 right)
math(EXPR wrong "(${right} + 1) % 10")
gate_key(WRONG_KEY ${wrong})
set(WRONG_ANSWER "tap ${WRONG_KEY}
wait 1.5
screenshot ${WORK}/first_after_wrong_answer.png
${TO_THE_GATE}")

# Pass 2: up to the second gate, for the right answer.
play(pass2 "${WORK}/pass2_data" "${HOME_AND_DRESS_UP}${PAINT}${TO_THE_GATE}${WRONG_ANSWER}" --dt 0.05)
last_digits(second "${LOG}")
gate_answer(RIGHT_ANSWER "${second}" 0.3)

# The whole first play.
play(first "${WORK}/data" "${HOME_AND_DRESS_UP}${PAINT}${TO_THE_GATE}${WRONG_ANSWER}${RIGHT_ANSWER}wait 1.5
# the parent section: music off, back
screenshot ${WORK}/first_parents.png
tap ${MUSIC_SWITCH}
wait 0.5
tap ${BACK_BUTTON}
wait 3
# the jukebox, then the back key quits
tap ${JUKEBOX}
wait 2
screenshot ${WORK}/first_dance.png
wait 10
key back
wait 1
" --dt 0.05)
expect(first "${LOG}"
  "Voice-over: VOCelebratingHalloweenTogether"
  "Opening DressUpScene with CharacterType Pipkin" "Dress up tutorial started" "Costume item Pumpkin Hat is worn"
  "Dress up tutorial completed" "Costume item ElectroBaby Jumpsuit is worn" "Analytics Complete DressUp_Scene_Exited"
  "Opening PaintScene with CharacterType Pipkin" "Voice-over: LetsSelectColorNow" "Completed paint tutorial"
  "File write on path" "PipkinPaintedFace.png"
  "Voice-over: ParentalGateVO" "Scene opened: ParentalScene" "music off, the background music is muted"
  "JukeboxStarted")
# The wrong answer kept the home screen: the parent section opened once, after the right answer.
string(REGEX MATCHALL "Scene opened: ParentalScene" visits "${LOG}")
list(LENGTH visits count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "first: the parent section opened ${count} times; log in ${WORK}/first.log")
endif()
# Back from the parent section the home music was not started again.
string(FIND "${LOG}" "Scene opened: ParentalScene" parents)
string(SUBSTRING "${LOG}" ${parents} -1 after)
expect_none(first "${after}" "Background music starts: BGMusic")
file(READ "${WORK}/data/preferences.json" saved)
foreach(pattern "\"DressUpTutorialCompletedKey\": *1" "\"PaintTutorialCompletedKey\": *1" "\"MUSIC_ON_OFF\": *0"
                "\"PipkinJumpsuitskin\": *\"ElectroBaby_Jumpsuit\"" "\"PipkinMask\": *[1-9]")
  if(NOT saved MATCHES "${pattern}")
    message(FATAL_ERROR "first: the saved state lacks ${pattern}:\n${saved}")
  endif()
endforeach()
if(NOT EXISTS "${WORK}/data/PipkinPaintedFace.png")
  message(FATAL_ERROR "first: no painted face was kept")
endif()

# The second run on the same data folder.
play(second "${WORK}/data" "wait 4
screenshot ${WORK}/second_home.png
tap ${DRESS_UP_ITEM}
wait 2
tap ${PIPKIN_BUTTON}
wait 3
screenshot ${WORK}/second_dressup.png
tap ${BACK_BUTTON}
wait 3
tap ${PAINT_ITEM}
wait 2
tap ${PIPKIN_BUTTON}
wait 3
screenshot ${WORK}/second_paint.png
tap 110 970
wait 3
key back
wait 1
" --dt 0.05)
expect(second "${LOG}" "Opening DressUpScene with CharacterType Pipkin" "Opening PaintScene with CharacterType Pipkin"
  "Scene opened: PaintScene" "Background music starts: BGMusic (muted: the music is switched off)")
expect_none(second "${LOG}" "Voice-over: VOCelebratingHalloweenTogether" "Dress up tutorial started"
  "Voice-over: LetsSelectColorNow" "Background music starts: BGMusic\n")
# Pipkin on the home screen wears what was kept; the other characters are as they were.
if(DIFF)
  execute_process(COMMAND "${DIFF}" "${WORK}/first_home.png" "${WORK}/second_home.png" ${PIPKIN_BOX}
    OUTPUT_VARIABLE changed RESULT_VARIABLE code)
  string(STRIP "${changed}" changed)
  if(NOT code EQUAL 0 OR changed LESS 2000)
    message(FATAL_ERROR "second: Pipkin on the home screen looks as before the play (${changed} pixels differ)")
  endif()
endif()

# The first dress-up played headless from a fresh data folder: a part tapped before its turn and the character
# answer "not yet", the hand shows each pumpkin part in turn, a part let go halfway brings the hand back, the
# four parts are worn, the flag is stored and the wardrobe opens. A second run shows no tutorial, the back
# button and every item.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")
execute_process(COMMAND "${PROGRAM}" --verbose --headless --scene DressUpScene --character Pipkin --data-dir "${WORK}/data"
                        --script "${SCRIPT}"
  WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE code ERROR_VARIABLE log TIMEOUT 120)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "first run: exit code ${code}\n${log}")
endif()
include("${CMAKE_CURRENT_LIST_DIR}/expect.cmake")
foreach(line "Dress up tutorial started" "Not yet: Pumpkin Pant" "Not yet: the character's"
             "Event listenining DropCostume Shirt" "Costume item Pumpkin Shirt is worn" "Costume item Pumpkin Pant is worn"
             "Costume item Pumpkin Hat is worn" "Costume item Pumpkin Shoes is worn" "Dress up tutorial completed"
             "Scene opened: MainMenuScene")
  expect_in("${log}" "${line}")
endforeach()
foreach(shot 1_hand_shows_the_top 2_hand_again 3_hand_shows_the_skirt 4_hand_shows_the_hat 5_hand_shows_the_shoes
             6_arrow_while_dragging 7_completed)
  if(NOT EXISTS "${WORK}/tutorial_${shot}.png")
    message(FATAL_ERROR "no screenshot tutorial_${shot}.png\n${log}")
  endif()
endforeach()
expect_saved("${WORK}/data/preferences.json" "\"DressUpTutorialCompletedKey\": 1" "\"PipkinHatMainCostume\": 11" "\"PipkinShoesskin\": \"Pumpkin_Shoes\"")

execute_process(COMMAND "${PROGRAM}" --verbose --headless --scene DressUpScene --character Pipkin --data-dir "${WORK}/data"
                        --frames 40 --screenshot "${WORK}/tutorial_8_second_run.png"
  WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE code ERROR_VARIABLE log TIMEOUT 60)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "second run: exit code ${code}\n${log}")
endif()
string(FIND "${log}" "Dress up tutorial started" tutorial)
if(NOT tutorial EQUAL -1)
  message(FATAL_ERROR "the second run starts the tutorial again:\n${log}")
endif()

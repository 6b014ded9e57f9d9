# The dress-up spine played headless twice on one data folder. First run: the pumpkin hat is worn, a shirt
# sends the jumpsuit it displaces back to its hanger, a tap takes the hat off, an item let go away returns,
# and the back button saves Pipkin's costume. Second run: the saved costume is worn at the start.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")
file(WRITE "${WORK}/data/preferences.json" "{\"version\": 1, \"int\": {\"DressUpTutorialCompletedKey\": 1}}")
execute_process(COMMAND "${PROGRAM}" --verbose --headless --scene DressUpScene --character Pipkin --data-dir "${WORK}/data"
                        --script "${SCRIPT}"
  WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE code ERROR_VARIABLE log TIMEOUT 120)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "first run: exit code ${code}\n${log}")
endif()
include("${CMAKE_CURRENT_LIST_DIR}/expect.cmake")
expect_in("${log}" "Costume item Pumpkin Hat is worn")
expect_in("${log}" "Analytics Complete Pipkin Pumpkin Hat")
expect_in("${log}" "Costume item Skeleton Jumpsuit is worn")
expect_order("${log}" "Costume item Pumpkin Shirt is worn" "Costume item Skeleton Jumpsuit leaves the character")
expect_order("${log}" "Costume item Skeleton Jumpsuit leaves the character" "Costume item Skeleton Jumpsuit is back on its hanger")
expect_order("${log}" "Analytics Complete Pipkin Costume_Removed" "Costume item Pumpkin Hat is back on its hanger")
expect_in("${log}" "Costume item ElectroBaby Jumpsuit is back on its hanger")
expect_in("${log}" "Analytics Complete DressUp_Scene_Exited")
expect_in("${log}" "Scene opened: MainMenuScene")
foreach(shot spine_1_hat_worn spine_2_jumpsuit_flies_back spine_3_shirt_worn spine_4_hat_off spine_5_returned)
  if(NOT EXISTS "${WORK}/${shot}.png")
    message(FATAL_ERROR "no screenshot ${shot}.png\n${log}")
  endif()
endforeach()
expect_saved("${WORK}/data/preferences.json" "\"PipkinShirtMainCostume\": 11" "\"PipkinShirtskin\": \"Pumpkin_Shirt\"" "\"PipkinHatskin\": \"default\"" "\"PipkinJumpsuitskin\": \"default\"")

execute_process(COMMAND "${PROGRAM}" --verbose --headless --scene DressUpScene --character Pipkin --data-dir "${WORK}/data"
                        --frames 30 --screenshot "${WORK}/spine_6_second_run.png"
  WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE code ERROR_VARIABLE log TIMEOUT 60)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "second run: exit code ${code}\n${log}")
endif()
expect_in("${log}" "Costume item Pumpkin Shirt is worn")
string(FIND "${log}" "Costume item Pumpkin Hat is worn" hat)
if(NOT hat EQUAL -1)
  message(FATAL_ERROR "the hat was taken off before leaving, yet the second run wears it:\n${log}")
endif()

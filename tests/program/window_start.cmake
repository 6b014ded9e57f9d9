# Runs the program in a real window for the whole start-up and checks it reaches the main menu.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(
  COMMAND "${PROGRAM}" --verbose --frames 240 --dt 0.0166667 --data-dir "${WORK}/data" --screenshot "${WORK}/window.png"
  RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 120)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "exit code ${code}\n${err}")
endif()
string(FIND "${err}" "Scene opened: MainMenuScene" at)
if(at EQUAL -1 OR NOT EXISTS "${WORK}/window.png")
  message(FATAL_ERROR "the window run did not reach the main menu or wrote no screenshot\n${err}")
endif()

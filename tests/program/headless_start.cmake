# Runs the program headless through the whole start-up and checks it reaches the main menu,
# writes its screenshot and exits 0.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(
  COMMAND "${PROGRAM}" --headless --frames 400 --data-dir "${WORK}/data" --screenshot "${WORK}/menu.png"
  RESULT_VARIABLE code ERROR_VARIABLE err OUTPUT_VARIABLE out TIMEOUT 120)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "exit code ${code}\n${err}")
endif()
foreach(line "Scene opened: LoadingScene" "Scene opened: MainMenuScene" "Screenshot written to")
  string(FIND "${err}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing log line '${line}'\n${err}")
  endif()
endforeach()
if(NOT EXISTS "${WORK}/menu.png")
  message(FATAL_ERROR "no screenshot")
endif()
if(NOT EXISTS "${WORK}/data/preferences.json")
  message(FATAL_ERROR "the preferences store was not saved")
endif()

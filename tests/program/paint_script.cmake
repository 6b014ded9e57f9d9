# The paint sandbox played by its stroke script, headless: the screenshot the script asks for is written.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${PROGRAM}" --verbose --headless --scene PaintSandbox --data-dir "${WORK}/data" --script "${SCRIPT}"
  WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 60)
if(NOT code EQUAL 0 OR NOT EXISTS "${WORK}/paint_stroke.png")
  message(FATAL_ERROR "paint script: exit code ${code}, screenshot written or not\n${err}")
endif()

# A headless run driven by a script ends with its script and writes the screenshot the script asks for;
# a script with a bad line stops the program with the line number and exit code 2.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/good.script" "# reach the loading scene, touch it, take a picture\nwait 1\ntap 960 540\nscreenshot ${WORK}/shot.png\nwait 0.1\n")
execute_process(COMMAND "${PROGRAM}" --headless --data-dir "${WORK}/data" --script "${WORK}/good.script"
  RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 60)
if(NOT code EQUAL 0 OR NOT EXISTS "${WORK}/shot.png")
  message(FATAL_ERROR "scripted run: exit code ${code}, screenshot missing or not\n${err}")
endif()
file(WRITE "${WORK}/bad.script" "wait 1\n\ndrag 1 2 3\n")
execute_process(COMMAND "${PROGRAM}" --headless --script "${WORK}/bad.script" RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 30)
if(NOT code EQUAL 2 OR NOT err MATCHES "bad.script:3:")
  message(FATAL_ERROR "bad script: exit code ${code}, expected 2 and the line number 3\n${err}")
endif()

# A headless run driven by a script ends with its script and writes the screenshot the script asks for;
# a script with a bad line stops the program with the line number and exit code 2.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/good.script" "# reach the loading scene, touch it, take a picture\nwait 1\ntap 960 540\nscreenshot ${WORK}/shot.png\nwait 0.1\n")
execute_process(COMMAND "${PROGRAM}" --verbose --headless --data-dir "${WORK}/data" --script "${WORK}/good.script"
  RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 60)
if(NOT code EQUAL 0 OR NOT EXISTS "${WORK}/shot.png")
  message(FATAL_ERROR "scripted run: exit code ${code}, screenshot missing or not\n${err}")
endif()
# It stops before anything is made: with no --data-dir, the user's data folder (here in a stand-in home) is not
# made either.
file(WRITE "${WORK}/bad.script" "wait 1\n\ndrag 1 2 3\n")
file(MAKE_DIRECTORY "${WORK}/home")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "HOME=${WORK}/home" --unset=XDG_DATA_HOME --unset=MOONCAP_DATA_DIR
                        "${PROGRAM}" --verbose --headless --script "${WORK}/bad.script" RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 30)
if(NOT code EQUAL 2 OR NOT err MATCHES "bad.script:3:")
  message(FATAL_ERROR "bad script: exit code ${code}, expected 2 and the line number 3\n${err}")
endif()
file(GLOB_RECURSE made LIST_DIRECTORIES true "${WORK}/home/*")
if(made)
  message(FATAL_ERROR "a script that cannot be read still made folders in the home: ${made}")
endif()
# A script's screenshot that cannot be written fails the run like --screenshot does.
file(WRITE "${WORK}/unwritable.script" "wait 0.1\nscreenshot ${WORK}/no/such/folder/shot.png\n")
execute_process(COMMAND "${PROGRAM}" --verbose --headless --data-dir "${WORK}/data" --script "${WORK}/unwritable.script"
  RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 60)
if(code EQUAL 0 OR NOT err MATCHES "could not be written to ${WORK}/no/such/folder/shot.png")
  message(FATAL_ERROR "unwritable screenshot: exit code ${code}, expected a failure naming the file\n${err}")
endif()
# A bad word is quoted short and printable, never whole.
string(REPEAT "x" 100000 long)
file(WRITE "${WORK}/long.script" "tap 1 ${long}\n")
execute_process(COMMAND "${PROGRAM}" --verbose --headless --data-dir "${WORK}/data" --script "${WORK}/long.script"
  RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 30)
string(LENGTH "${err}" errLength)
if(NOT code EQUAL 2 OR errLength GREATER 2000 OR NOT err MATCHES "long.script:1: 'x+[.][.][.] \\(100000 bytes\\)' is not a number")
  message(FATAL_ERROR "long word: exit code ${code}, ${errLength} bytes of errors\n${err}")
endif()
# A screenshot run the game ends first (a finger held on the home screen's door quits) says so, with the frame.
file(WRITE "${WORK}/quit.script" "wait 1\ndown 116 964\nwait 2\nup\nwait 60\n")
execute_process(COMMAND "${PROGRAM}" --verbose --headless --scene MainMenuScene --data-dir "${WORK}/data" --script "${WORK}/quit.script"
                        --frames 2000 --screenshot "${WORK}/late.png"
  RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 60)
if(code EQUAL 0 OR NOT err MATCHES "the game quit at frame [0-9]+ before the screenshot frame 2000" OR
   err MATCHES "could not be written")
  message(FATAL_ERROR "a quit before the screenshot frame: exit code ${code}\n${err}")
endif()

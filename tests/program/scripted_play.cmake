# Playing the game headless by script, the parental gate included. The gate asks for random digits, so a run is
# played in passes: each pass replays the same start (the same seed, the same steps) up to the next gate and reads
# the digits it asks from the log.

# Plays `script` headless on the data folder with the program options after it; the log is kept in WORK and
# handed back in LOG. A run that does not end with code 0 fails. With WINDOW set (WIDTHxHEIGHT) it plays in a
# window of that size instead (on the display the caller gives), with a fixed seed and time step so that every
# pass asks the same digits at the gate; a window does not end with its script, so it runs WINDOW_FRAMES frames.
function(play name data script)
  file(WRITE "${WORK}/${name}.script" "${script}")
  if(DEFINED WINDOW)
    set(mode --size "${WINDOW}" --seed 7 --dt 0.016667 --frames "${WINDOW_FRAMES}")
  else()
    set(mode --headless)
  endif()
  execute_process(COMMAND "${PROGRAM}" --verbose ${mode} ${ARGN} --data-dir "${data}" --script "${WORK}/${name}.script"
    WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE code ERROR_VARIABLE log TIMEOUT 600)
  file(WRITE "${WORK}/${name}.log" "${log}")
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${name}: exit code ${code}; log in ${WORK}/${name}.log")
  endif()
  set(LOG "${log}" PARENT_SCOPE)
endfunction()

# The gate's key for a digit on the 1920x1080 reference screen (origin bottom left): two rows of five keys, 1 to 5
# above, 6 to 9 and 0 below.
function(gate_key out digit)
  if(digit EQUAL 0)
    set(i 9)
  else()
    math(EXPR i "${digit} - 1")
  endif()
  math(EXPR x "960 + (${i} % 5 - 2) * 180")
  if(i LESS 5)
    set(y 530)
  else()
    set(y 345)
  endif()
  set(${out} "${x} ${y}" PARENT_SCOPE)
endfunction()

# The digits the last gate of a pass asked for.
function(last_digits out text)
  string(REGEX MATCHALL "Parental gate asks for the digits [0-9]+" asks "${text}")
  list(LENGTH asks count)
  if(count EQUAL 0)
    message(FATAL_ERROR "no parental gate was opened")
  endif()
  list(GET asks -1 ask)
  string(REGEX REPLACE ".* ([0-9]+)$" "\\1" digits "${ask}")
  set(${out} "${digits}" PARENT_SCOPE)
endfunction()

# Script lines that tap the digits in turn, `pause` seconds apart.
function(gate_answer out digits pause)
  set(answer "")
  string(LENGTH "${digits}" length)
  math(EXPR last "${length} - 1")
  foreach(i RANGE ${last})
    string(SUBSTRING "${digits}" ${i} 1 digit)
    gate_key(key ${digit})
    string(APPEND answer "tap ${key}\nwait ${pause}\n")
  endforeach()
  set(${out} "${answer}" PARENT_SCOPE)
endfunction()

# A real window on a virtual X display: the pumpkin top, skirt and hat put on Pipkin in the dress-up tutorial (SCRIPT),
# then the window closed as by its close button; the next start must find the hat. Game time runs at three
# times real time (--dt 0.05 at the display's 60 Hz).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(ENV{MOONCAP_TEST_HELPERS} "${CMAKE_CURRENT_LIST_DIR}") # the shell steps source wait_for_log.sh
set(play [=[
"$1" --verbose --dt 0.05 --scene DressUpScene --character Pipkin --data-dir "$2/data" --script "$3" 2>"$2/run.log" &
pid=$!
. "$MOONCAP_TEST_HELPERS/wait_for_log.sh"
wait_for_log "$2/run.log" "Costume item Pumpkin Hat is worn"
win=$(xdotool search --name "Mooncap Halloween" | head -1)
"$4" "$win"
wait $pid
]=])
execute_process(COMMAND sh -c "${play}" window_close "${PROGRAM}" "${WORK}" "${SCRIPT}" "${CLOSE}" RESULT_VARIABLE code TIMEOUT 180)
file(READ "${WORK}/run.log" log)
include("${CMAKE_CURRENT_LIST_DIR}/expect.cmake")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "closing the window: exit code ${code}, expected an orderly quit\n${log}")
endif()
expect_in("${log}" "Costume item Pumpkin Hat is worn")
expect_saved("${WORK}/data/preferences.json" "\"PipkinHatMainCostume\": 11")

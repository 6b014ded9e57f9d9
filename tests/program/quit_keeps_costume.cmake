# Quitting while a costume is being made keeps it, by every orderly way out: Ctrl+C (SIGINT), a logout or
# shutdown (SIGTERM) and the terminal closing (SIGHUP). Each run puts the pumpkin top, skirt and hat on Pipkin in
# the dress-up tutorial (SCRIPT), then gets the signal; the next start must find the hat.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(ENV{MOONCAP_TEST_HELPERS} "${CMAKE_CURRENT_LIST_DIR}") # the shell steps source wait_for_log.sh
set(dress_and_quit [=[
: >"$2/run.log" # emptied first: the redirect below happens in the background, after the wait has begun
"$1" --verbose --headless --scene DressUpScene --character Pipkin --data-dir "$2/data" --script "$3" 2>"$2/run.log" &
pid=$!
. "$MOONCAP_TEST_HELPERS/wait_for_log.sh"
wait_for_log "$2/run.log" "Costume item Pumpkin Hat is worn"
kill -$4 $pid
wait $pid
]=])
include("${CMAKE_CURRENT_LIST_DIR}/expect.cmake")
foreach(signal INT TERM HUP)
  file(REMOVE_RECURSE "${WORK}/data")
  execute_process(COMMAND sh -c "${dress_and_quit}" quit_keeps_costume "${PROGRAM}" "${WORK}" "${SCRIPT}" ${signal}
    RESULT_VARIABLE code TIMEOUT 120)
  file(READ "${WORK}/run.log" log)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "SIG${signal}: exit code ${code}, expected an orderly quit\n${log}")
  endif()
  expect_in("${log}" "Costume item Pumpkin Hat is worn")
  expect_saved("${WORK}/data/preferences.json" "\"PipkinHatMainCostume\": 11")
  expect_in("${log}" "Quit: the costume being made is kept")
endforeach()

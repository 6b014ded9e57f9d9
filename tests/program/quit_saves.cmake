# Quitting by a signal (Ctrl+C in the terminal, a system shutdown) ends the run like closing the window: exit
# code 0 and the preferences saved on the way out.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(ENV{MOONCAP_TEST_HELPERS} "${CMAKE_CURRENT_LIST_DIR}") # the shell steps source wait_for_log.sh
set(wait_and_stop [=[
"$1" --verbose --headless --scene ParentalScene --data-dir "$2/data" 2>"$2/run.log" &
pid=$!
. "$MOONCAP_TEST_HELPERS/wait_for_log.sh"
wait_for_log "$2/run.log" "Scene opened: ParentalScene"
kill -TERM $pid
wait $pid
]=])
execute_process(COMMAND sh -c "${wait_and_stop}" quit_saves "${PROGRAM}" "${WORK}" RESULT_VARIABLE code TIMEOUT 90)
file(READ "${WORK}/run.log" err)
if(NOT code EQUAL 0 OR NOT err MATCHES "Quit: the preferences are saved" OR NOT EXISTS "${WORK}/data/preferences.json")
  message(FATAL_ERROR "quit by signal: exit code ${code}, expected 0 and the preferences saved\n${err}")
endif()

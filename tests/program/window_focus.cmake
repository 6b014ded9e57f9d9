# A real window on a virtual X display: taking the window away (unmapping it takes its focus) pauses the game,
# giving it back resumes it, and SIGTERM (what a desktop sends on logout) quits and saves.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(ENV{MOONCAP_TEST_HELPERS} "${CMAKE_CURRENT_LIST_DIR}") # the shell steps source wait_for_log.sh
set(play [=[
"$1" --verbose --scene ParentalScene --data-dir "$2/data" 2>"$2/run.log" &
pid=$!
. "$MOONCAP_TEST_HELPERS/wait_for_log.sh"
wait_for_log "$2/run.log" "Scene opened: ParentalScene"
win=$(xdotool search --sync --name "Mooncap Halloween" | head -1)
xdotool windowfocus --sync "$win"; sleep 0.5
xdotool windowunmap --sync "$win"; sleep 0.5
xdotool windowmap --sync "$win"; xdotool windowfocus --sync "$win"; sleep 0.5
kill -TERM $pid
wait $pid
]=])
execute_process(COMMAND sh -c "${play}" window_focus "${PROGRAM}" "${WORK}" RESULT_VARIABLE code TIMEOUT 120)
file(READ "${WORK}/run.log" err)
string(FIND "${err}" "The window lost the focus: the game pauses" paused)
string(FIND "${err}" "The window has the focus again: the game goes on" resumed)
if(NOT code EQUAL 0 OR paused EQUAL -1 OR resumed LESS paused OR NOT err MATCHES "Quit: the preferences are saved")
  message(FATAL_ERROR "window focus: exit code ${code}; expected a pause, a resume and a saved quit\n${err}")
endif()

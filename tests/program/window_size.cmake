# A real window on a virtual X display asked for at 100x100 opens at the smallest size, 320x180, and tells the
# window manager it cannot be made smaller (the hint must survive the renderer's making of the window); closing
# the terminal (SIGHUP) then quits it in order, saving.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(ENV{MOONCAP_TEST_HELPERS} "${CMAKE_CURRENT_LIST_DIR}") # the shell steps source wait_for_log.sh
set(play [=[
"$1" --verbose --size 100x100 --scene ParentalScene --data-dir "$2/data" 2>"$2/run.log" &
pid=$!
. "$MOONCAP_TEST_HELPERS/wait_for_log.sh"
wait_for_log "$2/run.log" "Scene opened: ParentalScene"
win=$(xdotool search --sync --name "Mooncap Halloween" | head -1)
xwininfo -id "$win" >"$2/info.txt"
xprop -id "$win" WM_NORMAL_HINTS >"$2/hints.txt"
kill -HUP $pid
wait $pid
]=])
execute_process(COMMAND sh -c "${play}" window_size "${PROGRAM}" "${WORK}" RESULT_VARIABLE code TIMEOUT 120)
file(READ "${WORK}/run.log" err)
file(READ "${WORK}/info.txt" info)
file(READ "${WORK}/hints.txt" hints)
if(NOT info MATCHES "Width: 320\n" OR NOT info MATCHES "Height: 180\n")
  message(FATAL_ERROR "a 100x100 request: the window is not 320x180\n${info}\n${err}")
endif()
if(NOT hints MATCHES "minimum size: 320 by 180")
  message(FATAL_ERROR "the window manager is not told the smallest size\n${hints}\n${err}")
endif()
if(NOT code EQUAL 0 OR NOT err MATCHES "Quit: the preferences are saved")
  message(FATAL_ERROR "SIGHUP: exit code ${code}; expected an orderly quit that saves\n${err}")
endif()

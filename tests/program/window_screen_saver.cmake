# A real window on a virtual X display (kept between clients, with a screen-saver timeout of 2 s): while the game
# is in front the X server's screen saver is held off, once the window loses the focus it runs. Run plain and
# inside a D-Bus session without a screen-saver service, where SDL alone used to keep it held off.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(ENV{MOONCAP_TEST_HELPERS} "${CMAKE_CURRENT_LIST_DIR}") # the shell steps source wait_for_log.sh
set(play [=[
xset s 2 2
: >"$2/run.log" # emptied first: the redirect below happens in the background, after the wait has begun
"$1" --verbose --scene MainMenuScene --data-dir "$2/data" 2>"$2/run.log" &
pid=$!
. "$MOONCAP_TEST_HELPERS/wait_for_log.sh"
wait_for_log "$2/run.log" "Scene opened: MainMenuScene"
win=$(xdotool search --sync --name "Mooncap Halloween" | head -1)
xdotool windowfocus --sync "$win"; sleep 3
echo "in front: $("$3")"
xdotool windowunmap --sync "$win"; sleep 3
echo "in the back: $("$3")"
kill -TERM $pid
wait $pid
]=])
foreach(session plain dbus)
  set(wrapper)
  if(session STREQUAL "dbus")
    if(NOT DBUS_RUN_SESSION)
      continue()
    endif()
    set(wrapper "${DBUS_RUN_SESSION}")
  endif()
  execute_process(COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x720x24 -noreset" ${wrapper} sh -c "${play}" screen_saver
                          "${PROGRAM}" "${WORK}" "${STATE}"
    RESULT_VARIABLE code OUTPUT_VARIABLE out TIMEOUT 120)
  file(READ "${WORK}/run.log" err)
  if(NOT code EQUAL 0 OR NOT out MATCHES "in front: off\n" OR NOT out MATCHES "in the back: on\n")
    message(FATAL_ERROR "${session}: exit code ${code}; expected the saver held off in front and running in the back:\n${out}\n${err}")
  endif()
endforeach()

# Two copies of the game on one data folder would overwrite each other's saves: while one runs, a second start on
# the same folder says so in one line and exits non-zero; a copy on its own folder starts; once the first is
# gone (even killed), the folder starts again.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(two_copies [=[
"$1" --verbose --headless --scene ParentalScene --data-dir "$2/data" 2>"$2/first.log" &
pid=$!
tries=0
until grep -q "Scene opened: ParentalScene" "$2/first.log" 2>/dev/null; do
  tries=$((tries + 1)); [ $tries -gt 300 ] && break; sleep 0.1
done
"$1" --verbose --headless --frames 5 --data-dir "$2/data" 2>"$2/second.log"
echo $? >"$2/second.code"
"$1" --verbose --headless --frames 5 --data-dir "$2/other" 2>"$2/other.log"
echo $? >"$2/other.code"
echo $pid >"$2/first.pid"
kill -KILL $pid
wait $pid
"$1" --verbose --headless --frames 5 --data-dir "$2/data" 2>"$2/third.log"
echo $? >"$2/third.code"
]=])
execute_process(COMMAND sh -c "${two_copies}" two_copies "${PROGRAM}" "${WORK}" TIMEOUT 120)
foreach(name second other third first)
  file(READ "${WORK}/${name}.log" ${name}_log)
endforeach()
file(STRINGS "${WORK}/second.code" second_code)
file(STRINGS "${WORK}/other.code" other_code)
file(STRINGS "${WORK}/third.code" third_code)
file(STRINGS "${WORK}/first.pid" first_pid)
if(second_code EQUAL 0)
  message(FATAL_ERROR "a second copy on the same data folder started\n${second_log}")
endif()
string(REPLACE ";" "," second_log "${second_log}") # the line's semicolons are no list separators
string(REGEX MATCHALL "Another copy of the game[^\n]*" refusal "${second_log}")
list(LENGTH refusal lines)
if(NOT lines EQUAL 1 OR NOT refusal MATCHES "process ${first_pid}\\)" OR NOT refusal MATCHES "${WORK}/data")
  message(FATAL_ERROR "expected one line naming the folder and process ${first_pid}\n${second_log}")
endif()
if(second_log MATCHES "Scene opened")
  message(FATAL_ERROR "the refused copy opened a scene\n${second_log}")
endif()
if(NOT other_code EQUAL 0)
  message(FATAL_ERROR "a copy on its own data folder did not start (${other_code})\n${other_log}")
endif()
if(NOT third_code EQUAL 0 OR third_log MATCHES "Another copy")
  message(FATAL_ERROR "the folder stayed locked after the first copy was killed (${third_code})\n${third_log}")
endif()

# Runs the program headless through the whole start-up and checks it reaches the main menu, writes its
# screenshot and exits 0. A first start (nothing painted or saved yet) logs no warning; without --verbose it
# logs nothing at all.
foreach(verbosity quiet verbose)
  set(work "${WORK}/${verbosity}")
  file(REMOVE_RECURSE "${work}")
  file(MAKE_DIRECTORY "${work}")
  set(asked "")
  if(verbosity STREQUAL "verbose")
    set(asked --verbose)
  endif()
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env --unset=MOONCAP_LOG "${PROGRAM}" ${asked} --headless --frames 400
            --data-dir "${work}/data" --screenshot "${work}/menu.png"
    RESULT_VARIABLE code ERROR_VARIABLE err OUTPUT_VARIABLE out TIMEOUT 120)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${verbosity}: exit code ${code}\n${err}")
  endif()
  if(err MATCHES "\\[(warning|error)\\]")
    message(FATAL_ERROR "${verbosity}: a first start logged a warning or an error:\n${err}")
  endif()
  if(NOT EXISTS "${work}/menu.png")
    message(FATAL_ERROR "${verbosity}: no screenshot")
  endif()
  if(NOT EXISTS "${work}/data/preferences.json")
    message(FATAL_ERROR "${verbosity}: the preferences store was not saved")
  endif()
  if(verbosity STREQUAL "quiet" AND NOT err STREQUAL "")
    message(FATAL_ERROR "without --verbose a first start logged:\n${err}")
  endif()
endforeach()
# The faces not painted yet are looked for, and that is an info line.
foreach(line "Scene opened: LoadingScene" "Scene opened: MainMenuScene" "Screenshot written to"
        "[info] File not available on destination path")
  string(FIND "${err}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing log line '${line}'\n${err}")
  endif()
endforeach()

# --stats: the renderer line at start and, at exit, the frame figures in one line, with the main menu reached
# from a full start.
execute_process(COMMAND "${PROGRAM}" --verbose --headless --frames 240 --stats --data-dir "${WORK}"
  RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 120)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "exit code ${code}\n${err}")
endif()
if(NOT err MATCHES "Renderer: software, not accelerated, vsync off")
  message(FATAL_ERROR "no renderer line:\n${err}")
endif()
if(NOT err MATCHES "Scene opened: MainMenuScene")
  message(FATAL_ERROR "the main menu was not reached:\n${err}")
endif()
if(NOT err MATCHES "frames 240, frame ms p50 [0-9]+\\.[0-9][0-9] p99 [0-9]+\\.[0-9][0-9] max [0-9]+\\.[0-9][0-9], peak RSS [0-9]+\\.[0-9] MiB")
  message(FATAL_ERROR "no frame figures line:\n${err}")
endif()
# Without the option, no figures.
execute_process(COMMAND "${PROGRAM}" --verbose --headless --frames 2 --data-dir "${WORK}" RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 60)
if(err MATCHES "frame ms p50")
  message(FATAL_ERROR "figures printed without --stats:\n${err}")
endif()
# The figures are what --stats asks for: they show without --verbose, and the trace of the run does not.
execute_process(COMMAND "${PROGRAM}" --headless --frames 2 --stats --data-dir "${WORK}" RESULT_VARIABLE code ERROR_VARIABLE err
  TIMEOUT 60)
if(NOT err MATCHES "Renderer: software" OR NOT err MATCHES "frames 2, frame ms p50" OR err MATCHES "Scene opened")
  message(FATAL_ERROR "--stats without --verbose: the renderer and the figures only, got:\n${err}")
endif()

# Writes mooncap(6), gzipped as Debian wants it (-9, no name or time stamp): cmake -DPROGRAM=... -DGZIP=...
# -DOUT=... -P ManualPage.cmake
execute_process(COMMAND "${PROGRAM}" --help-man OUTPUT_FILE "${OUT}.roff" RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help-man failed (${code})")
endif()
execute_process(COMMAND "${GZIP}" -9nf "${OUT}.roff" RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "gzip of the manual page failed (${code})")
endif()
file(RENAME "${OUT}.roff.gz" "${OUT}")

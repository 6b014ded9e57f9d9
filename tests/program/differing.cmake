# Included by the program tests that compare pictures; DIFF is the png_region_diff program.
# Differing pixels of two screenshots inside a box (origin at the bottom left).
function(differing out a b x0 y0 x1 y1)
  execute_process(COMMAND "${DIFF}" "${a}" "${b}" ${x0} ${y0} ${x1} ${y1} RESULT_VARIABLE code OUTPUT_VARIABLE count
    ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "png_region_diff failed: ${err}")
  endif()
  string(STRIP "${count}" count)
  set(${out} ${count} PARENT_SCOPE)
endfunction()

# Fails when the kept failure-lab layouts are not what the search finds now.
#   cmake -DSEARCH=... -DKEPT=... -DOUTPUT=... -P lab_layouts_regenerate.cmake
execute_process(COMMAND "${SEARCH}" OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "dervanel-lab-search failed (${status})")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUTPUT}" "${KEPT}" RESULT_VARIABLE differ)
if(differ)
    message(FATAL_ERROR "${KEPT} is not what dervanel-lab-search writes now; run it again and keep its output")
endif()

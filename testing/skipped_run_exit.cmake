# cmake -DPROGRAM=<skipped_run_probe> -DCODE=<skip code> -P skipped_run_exit.cmake
# Runs the probe's tests in each mix and passes when the program ends with
# the skip code only where every test it ran skipped and the environment
# names the code, and a failure beside a skip ends as a failure.
cmake_policy(SET CMP0007 NEW)
foreach(row IN ITEMS
    "Skips|${CODE}|${CODE}"
    "Skips:*Fails|${CODE}|1"
    "Skips:*Passes|${CODE}|0"
    "Skips||0"
    "Fails|${CODE}|1")
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 filter)
  list(GET fields 1 code)
  list(GET fields 2 expected)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env CALYX_SKIPPED_RUN_EXIT_CODE=${code} ${PROGRAM}
                          --gtest_filter=*${filter}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL expected)
    message(FATAL_ERROR "--gtest_filter=*${filter} with the code '${code}' ended with ${result}, not ${expected}:\n"
                        "${output}")
  endif()
endforeach()

# cmake -DPROGRAM=<test program> -P refuses_missing_locale.cmake
# Runs the program under a locale that no machine has and passes when it
# stops at once with a failure and the message that names the locale.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=xx_XX.UTF-8 ${PROGRAM}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE error)
if(result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ran under a locale it cannot set:\n${output}${error}")
endif()
if(NOT error MATCHES "The locale of the environment cannot be set \\(LC_ALL=\"xx_XX.UTF-8\"")
  message(FATAL_ERROR "${PROGRAM} failed (${result}) without saying that the locale is missing:\n${output}${error}")
endif()
if(output MATCHES "\\[==========\\]")
  message(FATAL_ERROR "${PROGRAM} started its tests before refusing the locale:\n${output}")
endif()

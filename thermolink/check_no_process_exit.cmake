# Fails when the library imports a routine that ends the process: the host
# program loads it and must never be ended by it.
# Usage: cmake -DNM=<nm> -DLIBRARY=<file> -P check_no_process_exit.cmake
execute_process(COMMAND ${NM} -D --undefined-only ${LIBRARY}
                OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} could not list the symbols of ${LIBRARY}")
endif()
string(REGEX MATCHALL "[ \t](exit|_exit|_Exit|quick_exit)(@[^\n]*)?\n" found "${symbols}")
if(found)
  message(FATAL_ERROR "${LIBRARY} imports a routine that ends the process:${found}")
endif()

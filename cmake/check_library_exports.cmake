# Checks that a shared library defines exactly the dynamic symbols listed in
# EXPECTED (its C routines; the C++ inside stays internal).
# Usage: cmake -DNM=<nm> -DLIBRARY=<file> -DEXPECTED=a,b,c -P check_library_exports.cmake
# (commas: a list with semicolons does not survive being handed on through
# calyx_add_check's arguments).
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY}
                OUTPUT_VARIABLE defined RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} could not list the symbols of ${LIBRARY}")
endif()
string(REGEX MATCHALL "[^ \n]+\n" names "${defined}")
set(exports)
foreach(name IN LISTS names)
  string(STRIP "${name}" name)
  string(REGEX REPLACE "@.*" "" name "${name}")
  list(APPEND exports ${name})
endforeach()
list(REMOVE_DUPLICATES exports)
list(SORT exports)
string(REPLACE "," ";" expected "${EXPECTED}")
list(SORT expected)
if(NOT exports STREQUAL expected)
  list(LENGTH exports count)
  message(FATAL_ERROR "${LIBRARY} exports ${count} symbols '${exports}', expected '${expected}'")
endif()

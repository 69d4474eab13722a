# Checks the dynamic symbols of the library that the desktop program loads:
# it defines exactly its nine exports (the modules linked into it stay
# internal), and it imports no routine that ends the process, since it must
# never end its host.
# Usage: cmake -DNM=<nm> -DLIBRARY=<file> -P check_library_symbols.cmake
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY}
                OUTPUT_VARIABLE defined RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} could not list the symbols of ${LIBRARY}")
endif()
string(REGEX MATCHALL "[^ \n]+\n" names "${defined}")
set(exports)
foreach(name IN LISTS names)
  string(STRIP "${name}" name)
  list(APPEND exports ${name})
endforeach()
list(SORT exports)
set(expected etiqsat etiqvap info_intdll leeinfo_intdll monofasicopt saturacion saturado
             setupint sobrecalentado)
if(NOT exports STREQUAL expected)
  message(FATAL_ERROR "${LIBRARY} exports '${exports}', expected '${expected}'")
endif()

execute_process(COMMAND ${NM} -D --undefined-only ${LIBRARY}
                OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} could not list the symbols of ${LIBRARY}")
endif()
string(REGEX MATCHALL "[ \t](exit|_exit|_Exit|quick_exit)(@[^\n]*)?\n" found "${symbols}")
if(found)
  message(FATAL_ERROR "${LIBRARY} imports a routine that ends the process:${found}")
endif()

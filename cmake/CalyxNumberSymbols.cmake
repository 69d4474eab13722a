# The rule that a window's logic reads a field's number only through its form
# (forms::FormWindow::ReadNumber), checked in what the compiler made of the
# logic (scripts/check-number-symbols): no library of a logic folder
# references a conversion of a text to a number. The source check
# (scripts/check-form-number-reads) is the quick first line; this one sees
# through aliases, helpers, templates and file names.

# calyx_reads_numbers(<targets...>): libraries of a logic folder that read
# numbers from texts the program does not take from a form (a file, the
# solver's output, a text the program wrote itself): their conversions pass
# the symbol check, and the logic calls their functions only where the
# check's ALLOWED list says, with the reason.
function(calyx_reads_numbers)
  set_target_properties(${ARGN} PROPERTIES CALYX_READS_NUMBERS TRUE)
endfunction()

# calyx_add_number_symbols_check(FOLDERS <folders...> FROM <folder> EXCEPT <folders...>)
# Registers the symbol check over the production libraries and programs of
# the logic folders: FOLDERS (bottom-up) from FROM on, which can reach a
# form, but EXCEPT; and its planted run, which compiles conversions planted
# into a small library with the flags of a logic library and fails unless
# the check names every one (forms/testing/planted_number_symbols.py). The
# targets of the tests and their helpers (testing/, testdata/) are not
# production. Only a Debug build with tests registers them: the check reads
# the line tables, and an optimised build inlines the templates it looks for.
function(calyx_add_number_symbols_check)
  if(NOT CALYX_BUILD_TESTS OR NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    return()
  endif()
  cmake_parse_arguments(N "" "FROM" "FOLDERS;EXCEPT" ${ARGN})
  set(logic_folders)
  set(other_folders)
  set(reached FALSE)
  foreach(folder IN LISTS N_FOLDERS)
    if(folder STREQUAL N_FROM)
      set(reached TRUE)
    endif()
    if(reached AND NOT folder IN_LIST N_EXCEPT)
      list(APPEND logic_folders ${folder})
    else()
      list(APPEND other_folders ${folder})
    endif()
  endforeach()
  set(arguments)
  set(like)
  foreach(folder IN LISTS logic_folders)
    _calyx_folder_targets(${CMAKE_SOURCE_DIR}/${folder} ${folder} targets)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      get_target_property(test ${target} CALYX_TEST_GUI)
      if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$"
         OR NOT test STREQUAL "test-NOTFOUND")
        continue()
      endif()
      _calyx_production_target(${target} production)
      if(NOT production)
        continue()
      endif()
      get_target_property(reads ${target} CALYX_READS_NUMBERS)
      if(reads)
        list(APPEND arguments --readers ${target} "$<TARGET_OBJECTS:${target}>")
      else()
        list(APPEND arguments --logic ${target} "$<TARGET_OBJECTS:${target}>")
        if(NOT like AND type STREQUAL "STATIC_LIBRARY")
          get_target_property(links ${target} LINK_LIBRARIES)
          if(links MATCHES "Qt6::Core|Qt6::Widgets")
            set(like ${target})
          endif()
        endif()
      endif()
    endforeach()
  endforeach()
  string(REPLACE ";" "," logic "${logic_folders}")
  string(REPLACE ";" "," others "${other_folders}")
  calyx_add_check(forms_number_symbols_check
                  COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-number-symbols --tree ${CMAKE_SOURCE_DIR}
                          --logic-folders ${logic} --other-folders ${others} ${arguments})
  calyx_add_check(forms_number_symbols_check_planted
                  COMMAND ${CMAKE_SOURCE_DIR}/forms/testing/planted_number_symbols.py
                          ${CMAKE_SOURCE_DIR}/scripts/check-number-symbols
                          ${CMAKE_BINARY_DIR}/forms/planted_number_symbols
                          ${CMAKE_BINARY_DIR}/compile_commands.json ${like} ${CMAKE_SOURCE_DIR} ${logic} ${others})
endfunction()

# Whether a target compiles a source outside the tests' folders (testing/,
# testdata/) that is no test file, into <out>.
function(_calyx_production_target target out)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    if(source MATCHES "^\\$<")
      continue()
    endif()
    if(NOT IS_ABSOLUTE ${source})
      set(source ${source_dir}/${source})
    endif()
    if(NOT source MATCHES "(^|/)(testing|testdata)/|_test\\.cpp$")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

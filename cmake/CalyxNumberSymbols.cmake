# The rule that a window's logic reads a field's number only through its form
# (forms::FormWindow::ReadNumber), checked in what the compiler made of the
# logic (scripts/check-number-symbols): no library of a logic folder reaches
# a conversion of a text to a number, or calls a reader of the one list of
# readers (scripts/number-readers.txt) but as the list allows. The source
# check (scripts/check-form-number-reads) is the quick first line; this one
# sees through aliases, helpers, templates and file names.

# calyx_add_number_symbols_check(FOLDERS <folders...> FROM <folder> KIT <folders...> EXCEPT <folders...>)
# Registers the symbol check over the production libraries and programs of
# FOLDERS (bottom-up): those from FROM on are logic, which can reach a form,
# but for KIT, the kit logic stands on, whose functions outside the list
# must not read a text as a number either, and EXCEPT, which is not read;
# the folders below FROM are read for the readers of the list they define.
# And its planted run, which compiles conversions planted into a small logic
# library and kit with the flags of a logic library and fails unless the
# check names every one (forms/testing/planted_number_symbols.py). The
# targets of the tests and their helpers (testing/, testdata/) are not
# production. Only a Debug build with tests registers them: the check reads
# the line tables, and an optimised build inlines the templates it looks for.
function(calyx_add_number_symbols_check)
  if(NOT CALYX_BUILD_TESTS OR NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    return()
  endif()
  cmake_parse_arguments(N "" "FROM" "FOLDERS;KIT;EXCEPT" ${ARGN})
  set(folders_logic)
  set(folders_kit)
  set(folders_lower)
  set(other_folders)
  set(reached FALSE)
  foreach(folder IN LISTS N_FOLDERS)
    if(folder STREQUAL N_FROM)
      set(reached TRUE)
    endif()
    if(folder IN_LIST N_EXCEPT)
      list(APPEND other_folders ${folder})
    elseif(folder IN_LIST N_KIT)
      list(APPEND folders_kit ${folder})
    elseif(reached)
      list(APPEND folders_logic ${folder})
    else()
      list(APPEND folders_lower ${folder})
      list(APPEND other_folders ${folder})
    endif()
  endforeach()
  set(arguments)
  set(kit_arguments)
  set(like)
  foreach(role IN ITEMS logic kit lower)
    foreach(folder IN LISTS folders_${role})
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
        list(APPEND arguments --${role} ${target} "$<TARGET_OBJECTS:${target}>")
        if(NOT role STREQUAL "logic")
          list(APPEND kit_arguments --${role} ${target} "$<TARGET_OBJECTS:${target}>")
        elseif(NOT like AND type STREQUAL "STATIC_LIBRARY")
          get_target_property(links ${target} LINK_LIBRARIES)
          if(links MATCHES "Qt6::Core|Qt6::Widgets")
            set(like ${target})
          endif()
        endif()
      endforeach()
    endforeach()
  endforeach()
  string(REPLACE ";" "," logic "${folders_logic}")
  string(REPLACE ";" "," kit "${folders_kit}")
  string(REPLACE ";" "," others "${other_folders}")
  set(folder_arguments --logic-folders ${logic} --kit-folders ${kit} --other-folders ${others})
  calyx_add_check(forms_number_symbols_check LOCALE_FREE
                  COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-number-symbols --tree ${CMAKE_SOURCE_DIR}
                          ${folder_arguments} ${arguments})
  calyx_add_check(forms_number_symbols_check_planted LOCALE_FREE
                  COMMAND ${CMAKE_SOURCE_DIR}/forms/testing/planted_number_symbols.py
                          ${CMAKE_SOURCE_DIR}/scripts/check-number-symbols
                          ${CMAKE_BINARY_DIR}/forms/planted_number_symbols
                          ${CMAKE_BINARY_DIR}/compile_commands.json ${like} ${CMAKE_SOURCE_DIR}
                          ${folder_arguments} ${kit_arguments})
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

# Helpers shared by every folder's CMakeLists.txt.

# The staged data folder: <build>/data/bin is the programs' current directory.
set(CALYX_DATA_DIR ${CMAKE_BINARY_DIR}/data)
set(CALYX_DATA_BIN ${CALYX_DATA_DIR}/bin)
file(MAKE_DIRECTORY ${CALYX_DATA_BIN})

# Puts a program or shared library into <data>/bin.
function(calyx_stage_binary target)
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CALYX_DATA_BIN}
    LIBRARY_OUTPUT_DIRECTORY ${CALYX_DATA_BIN})
endfunction()

# calyx_add_folder_tests([GUI] [SOURCES <files...>] [LIBS <targets...>]
#                        [DEPENDS <targets...>] [DEFINITIONS <NAME=value...>]
#                        [ENVIRONMENT <VAR=value...>] [LABELS <labels...>]
#                        [SECONDS <s>])
# One GoogleTest executable per folder, <folder>_test (the folder's path
# with '/' as '_', e.g. dialogs_exchangers_test), built from every
# *_test.cpp beside the calling list file and the helper SOURCES given, so
# that a test file moved to another folder joins that folder's executable.
# A folder may call it more than once (from list files it includes, with
# their own *_test.cpp): the calls add up. GUI links the main of the widget
# tests (desktop/ui/testing): a QApplication on the offscreen platform, fakes
# that fail the test when an unscripted box, modal run, chooser or help page
# would open, and a fresh temporary current folder per test; without it the
# plain main (testing/). DEPENDS are targets built before the tests run
# (staged data, programs, libraries loaded by path).
#
# Tests get the compile definitions CALYX_DATA_DIR (the staged data folder),
# CALYX_SOURCE_DIR (the folder of the CMakeLists.txt), CALYX_BINARY_DIR (its
# build folder), CALYX_GALLERY_DIR (<build>/gallery, where the gallery test
# writes its pictures), CALYX_REFDATA_DIR (data/refdata: independent
# reference values of the fluids) and CALYX_FLUIDS_DIR (data/fluids: the
# published fluid data).
#
# ctest runs the executable in shards (GTEST_SHARD_INDEX/GTEST_TOTAL_SHARDS),
# one shard per CALYX_TEST_SHARD_SECONDS of the folder's SECONDS (the time
# of one run of all its cases under the sanitizers), and every shard twice:
# as <folder>_test[.<k>of<n>] in the caller's locale and as
# <folder>_test[.<k>of<n>].de_DE under a comma-decimal locale, in the same
# schedule, longest first (COST). `ctest -R <folder>` runs a folder's tests;
# one case runs as `<build>/<folder>/<folder>_test --gtest_filter=<Suite.Case>`.
# Each shard starts its executable again (about half a second under the
# sanitizers), so shards are kept long enough for that to stay small.
set(CALYX_TEST_SHARD_SECONDS 15)

function(calyx_add_folder_tests)
  if(NOT CALYX_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "GUI" "SECONDS" "SOURCES;LIBS;DEPENDS;DEFINITIONS;ENVIRONMENT;LABELS" ${ARGN})
  calyx_folder_test_name(name)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
  if(NOT TARGET ${name})
    add_executable(${name})
    target_compile_definitions(${name} PRIVATE
      CALYX_DATA_DIR="${CALYX_DATA_DIR}"
      CALYX_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
      CALYX_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}"
      CALYX_GALLERY_DIR="${CMAKE_BINARY_DIR}/gallery"
      CALYX_REFDATA_DIR="${CMAKE_SOURCE_DIR}/data/refdata"
      CALYX_FLUIDS_DIR="${CMAKE_SOURCE_DIR}/data/fluids")
    set_target_properties(${name} PROPERTIES CALYX_TEST_GUI FALSE CALYX_TEST_SECONDS 0)
    # Registered once every call of the folder is in.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL _calyx_register_folder_tests ${name})")
  endif()
  target_sources(${name} PRIVATE ${tests} ${T_SOURCES})
  if(T_LIBS)
    target_link_libraries(${name} PRIVATE ${T_LIBS})
  endif()
  if(T_DEPENDS)
    add_dependencies(${name} ${T_DEPENDS})
  endif()
  if(T_DEFINITIONS)
    target_compile_definitions(${name} PRIVATE ${T_DEFINITIONS})
  endif()
  if(T_GUI)
    set_target_properties(${name} PROPERTIES CALYX_TEST_GUI TRUE)
  endif()
  set_property(TARGET ${name} APPEND PROPERTY CALYX_TEST_ENVIRONMENT ${T_ENVIRONMENT})
  set_property(TARGET ${name} APPEND PROPERTY CALYX_TEST_LABELS ${T_LABELS})
  if(T_SECONDS)
    get_target_property(seconds ${name} CALYX_TEST_SECONDS)
    math(EXPR seconds "${seconds} + ${T_SECONDS}")
    set_target_properties(${name} PROPERTIES CALYX_TEST_SECONDS ${seconds})
  endif()
endfunction()

# calyx_add_folder_tests_apart(<suffix> FILTER <pattern> [COST <s>])
# The cases of the calling folder's test executable that the GoogleTest
# FILTER selects, as a check of their own, <folder>_test.<suffix> (and its
# .de_DE copy), left out of the folder's shards: cases that need what not
# every machine gives (root, to act as other users) and GTEST_SKIP without
# it. ctest reports the check as skipped where every case it ran skipped
# (SKIP_RETURN_CODE, testing/skipped_run.h), never as passed. Called after
# calyx_add_folder_tests.
function(calyx_add_folder_tests_apart suffix)
  if(NOT CALYX_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "" "FILTER;COST" "" ${ARGN})
  if(NOT A_FILTER)
    message(FATAL_ERROR "calyx_add_folder_tests_apart(${suffix}) needs a FILTER")
  endif()
  if(NOT A_COST)
    set(A_COST 1)
  endif()
  calyx_folder_test_name(name)
  set_property(TARGET ${name} APPEND PROPERTY CALYX_TEST_APART "${suffix}|${A_FILTER}|${A_COST}")
endfunction()

# The name of the calling folder's test executable, into <out>.
function(calyx_folder_test_name out)
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" folder "${folder}")
  set(${out} ${folder}_test PARENT_SCOPE)
endfunction()

# calyx_isolate_file_namespaces(<target>): when the target is unity-built,
# its test files (*_test.cpp) compile from copies in which the file's
# anonymous namespace sits in a namespace named after the file, and the
# macros and pragmas the file changes are restored after it
# (testing/test_file_isolation.h; its limits are on DEVELOPING.md). A target
# compiled file by file (CMAKE_UNITY_BUILD=OFF, calyx_compile_file_by_file)
# compiles its test files as written: each is apart already.
function(calyx_isolate_file_namespaces target)
  get_target_property(unity ${target} UNITY_BUILD)
  if(NOT unity)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(compiled)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "_test\\.cpp$" OR source MATCHES "^\\$<")
      list(APPEND compiled ${source})
      continue()
    endif()
    if(NOT IS_ABSOLUTE ${source})
      set(source ${source_dir}/${source})
    endif()
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
    string(REGEX REPLACE "\\.cpp$" "" stem ${relative})
    string(MAKE_C_IDENTIFIER "${stem}" name)
    set(copy ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources/${relative})
    add_custom_command(OUTPUT ${copy}
      COMMAND calyx_isolate_test_file ${source} ${copy} file_${name}
      DEPENDS ${source} calyx_isolate_test_file VERBATIM)
    list(APPEND compiled ${copy})
  endforeach()
  set_property(TARGET ${target} PROPERTY SOURCES ${compiled})
endfunction()

# calyx_compile_file_by_file(<targets...>): the test programs and libraries
# whose files reach their file-local helpers from outside the anonymous
# namespace, as a main does, compile each file on its own, so that their
# files stay apart too.
function(calyx_compile_file_by_file)
  set_target_properties(${ARGN} PROPERTIES UNITY_BUILD OFF)
endfunction()

# Tests of one executable per file are gone: a folder's test files form one
# executable. Loud, so that a list file written for the old way is converted
# rather than silently losing its dependencies.
function(calyx_add_test)
  message(FATAL_ERROR "calyx_add_test is gone: call calyx_add_folder_tests (cmake/CalyxTargets.cmake); "
                      "every *_test.cpp of the folder joins the folder's test executable.")
endfunction()
function(calyx_add_gui_test)
  message(FATAL_ERROR "calyx_add_gui_test is gone: call calyx_add_folder_tests(GUI ...) "
                      "(cmake/CalyxTargets.cmake).")
endfunction()

function(_calyx_register_folder_tests name)
  get_target_property(gui ${name} CALYX_TEST_GUI)
  get_target_property(environment ${name} CALYX_TEST_ENVIRONMENT)
  get_target_property(labels ${name} CALYX_TEST_LABELS)
  get_target_property(seconds ${name} CALYX_TEST_SECONDS)
  foreach(list IN ITEMS environment labels)
    if(NOT ${list})
      set(${list})
    endif()
  endforeach()
  calyx_isolate_file_namespaces(${name})
  if(gui)
    set(main calyx_gui_test_main)
    # Not through the main: Qt Test defines its folders per target, and a
    # definition that differs from the main's makes the compiler refuse the
    # shared precompiled header.
    find_package(Qt6 REQUIRED COMPONENTS Test)
    target_link_libraries(${name} PRIVATE calyx_gui_test_main Qt6::Test)
    list(APPEND environment QT_QPA_PLATFORM=offscreen)
  else()
    set(main calyx_test_main)
    target_link_libraries(${name} PRIVATE calyx_test_main)
  endif()
  if(CALYX_PRECOMPILE_HEADERS)
    # Deferred to the end of the configuration: the main may be defined by a
    # folder added later.
    cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY \"${CMAKE_SOURCE_DIR}\"
      CALL _calyx_share_test_headers ${name} ${main})")
  endif()
  get_target_property(apart ${name} CALYX_TEST_APART)
  if(apart)
    set(left_out)
    foreach(entry IN LISTS apart)
      string(REPLACE "|" ";" fields "${entry}")
      list(GET fields 0 suffix)
      list(GET fields 1 filter)
      list(GET fields 2 cost)
      calyx_add_check(${name}.${suffix} COMMAND ${name} --gtest_filter=${filter}
                      ENVIRONMENT ${environment} CALYX_SKIPPED_RUN_EXIT_CODE=${CALYX_SKIPPED_RUN_EXIT_CODE}
                      LABELS ${labels} COST ${cost})
      set_tests_properties(${name}.${suffix} ${name}.${suffix}.de_DE PROPERTIES
                           SKIP_RETURN_CODE ${CALYX_SKIPPED_RUN_EXIT_CODE})
      list(APPEND left_out ${filter})
    endforeach()
    list(JOIN left_out ":" left_out)
    list(APPEND environment GTEST_FILTER=-${left_out})
  endif()
  math(EXPR shards "(${seconds} + ${CALYX_TEST_SHARD_SECONDS} - 1) / ${CALYX_TEST_SHARD_SECONDS}")
  if(shards LESS 1)
    set(shards 1)
  endif()
  math(EXPR cost "${seconds} / ${shards}")
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    if(shards EQUAL 1)
      set(shard ${name})
      set(shard_environment ${environment})
    else()
      math(EXPR number "${index} + 1")
      set(shard ${name}.${number}of${shards})
      set(shard_environment ${environment} GTEST_SHARD_INDEX=${index} GTEST_TOTAL_SHARDS=${shards})
    endif()
    calyx_add_check(${shard} COMMAND ${name} ENVIRONMENT ${shard_environment} LABELS ${labels} COST ${cost})
  endforeach()
endfunction()

# calyx_add_check(<name> COMMAND <command...> [LOCALE_FREE]
#                 [WORKING_DIRECTORY <dir>] [ENVIRONMENT <VAR=value...>]
#                 [LABELS <labels...>] [REQUIRED_FILES <files...>] [COST <s>])
# A ctest test registered twice: <name> in the caller's locale and
# <name>.de_DE under a comma-decimal locale, so that numbers in files are
# seen not to follow the user's locale. The two share a lock: one test never
# runs beside its own other-locale copy (both write the same places). A case
# caught in an endless loop ends the run instead of hanging it (TIMEOUT).
# LOCALE_FREE registers <name> alone: a check of the tree or of a built
# library's symbols, which runs none of the program's code that reads or
# writes numbers.
function(calyx_add_check name)
  cmake_parse_arguments(C "LOCALE_FREE" "WORKING_DIRECTORY;COST" "COMMAND;ENVIRONMENT;LABELS;REQUIRED_FILES"
                        ${ARGN})
  set(directory)
  if(C_WORKING_DIRECTORY)
    set(directory WORKING_DIRECTORY ${C_WORKING_DIRECTORY})
  endif()
  # "caller" is the caller's locale, left as it is.
  set(locales caller de_DE)
  if(C_LOCALE_FREE)
    set(locales caller)
  endif()
  foreach(locale IN LISTS locales)
    if(NOT locale STREQUAL "caller")
      set(test ${name}.${locale})
      set(environment ${C_ENVIRONMENT} LC_ALL=${locale}.UTF-8 LANG=${locale}.UTF-8)
    else()
      set(test ${name})
      set(environment ${C_ENVIRONMENT})
    endif()
    add_test(NAME ${test} COMMAND ${C_COMMAND} ${directory})
    set_tests_properties(${test} PROPERTIES TIMEOUT 900 RESOURCE_LOCK ${name})
    if(environment)
      set_tests_properties(${test} PROPERTIES ENVIRONMENT "${environment}")
    endif()
    if(C_LABELS)
      set_tests_properties(${test} PROPERTIES LABELS "${C_LABELS}")
    endif()
    if(C_REQUIRED_FILES)
      set_tests_properties(${test} PROPERTIES REQUIRED_FILES "${C_REQUIRED_FILES}")
    endif()
    if(C_COST)
      set_tests_properties(${test} PROPERTIES COST ${C_COST})
    endif()
  endforeach()
endfunction()

# calyx_add_missing_locale_check(<program>): <program>.missing_locale, a test
# that the program, asked for a locale the machine lacks, stops at once and
# says so (testing/refuses_missing_locale.cmake) instead of running its
# comma-decimal copy in the C locale. Each test main (the plain one, the
# widget tests', the fuzz replay's) is checked by the folder that builds it.
function(calyx_add_missing_locale_check program)
  if(NOT CALYX_BUILD_TESTS)
    return()
  endif()
  add_test(NAME ${program}.missing_locale
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${program}>
                   -P ${CMAKE_SOURCE_DIR}/testing/refuses_missing_locale.cmake)
endfunction()

# calyx_add_gallery_entries([SOURCES <files...>] [LIBS <targets...>]
#                           [DEPENDS <targets...>])
# Adds a folder's gallery entries (gallery_entries.cpp, desktop/gallery/gallery.h)
# to the gallery test, with the libraries they link and the targets they need
# built first (staged fluids, programs). Folders added before app/gallery
# are collected and added when the test is defined there (the call without
# arguments in app/gallery/CMakeLists.txt); later ones go in at once.
function(calyx_add_gallery_entries)
  if(NOT CALYX_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(G "" "" "SOURCES;LIBS;DEPENDS" ${ARGN})
  set(sources)
  foreach(source IN LISTS G_SOURCES)
    list(APPEND sources ${CMAKE_CURRENT_SOURCE_DIR}/${source})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY CALYX_GALLERY_SOURCES ${sources})
  set_property(GLOBAL APPEND PROPERTY CALYX_GALLERY_LIBS ${G_LIBS})
  set_property(GLOBAL APPEND PROPERTY CALYX_GALLERY_DEPENDS ${G_DEPENDS})
  if(TARGET app_gallery_test)
    get_property(sources GLOBAL PROPERTY CALYX_GALLERY_SOURCES)
    get_property(libs GLOBAL PROPERTY CALYX_GALLERY_LIBS)
    get_property(depends GLOBAL PROPERTY CALYX_GALLERY_DEPENDS)
    set_property(GLOBAL PROPERTY CALYX_GALLERY_SOURCES)
    set_property(GLOBAL PROPERTY CALYX_GALLERY_LIBS)
    set_property(GLOBAL PROPERTY CALYX_GALLERY_DEPENDS)
    if(sources)
      target_sources(app_gallery_test PRIVATE ${sources})
    endif()
    if(libs)
      target_link_libraries(app_gallery_test PRIVATE ${libs})
    endif()
    if(depends)
      add_dependencies(app_gallery_test ${depends})
    endif()
  endif()
endfunction()

# Gives the test the main's precompiled header. A test on the plain main
# that links Qt Widgets is left to parse its own headers: Qt compiles it as
# position-independent library code, the main's header was compiled as
# executable code, and the compiler refuses a header made with other flags.
function(_calyx_share_test_headers name main)
  if(main STREQUAL "calyx_test_main")
    set(visited)
    _calyx_links_widgets(${name} links_qt visited)
    if(links_qt)
      return()
    endif()
  endif()
  target_precompile_headers(${name} REUSE_FROM ${main})
endfunction()

# Walks the link graph of every target defined in the given folders and stops
# the configure step when one of them reaches Qt Widgets: the core must build
# and test without a display.
function(_calyx_links_widgets target out visited)
  set(${out} FALSE PARENT_SCOPE)
  if(NOT TARGET ${target})
    if(target MATCHES "Qt6?::Widgets|Qt6?Widgets")
      set(${out} TRUE PARENT_SCOPE)
    endif()
    return()
  endif()
  get_target_property(aliased ${target} ALIASED_TARGET)
  if(aliased)
    set(target ${aliased})
  endif()
  if(target MATCHES "Qt6?::Widgets|Qt6?Widgets")
    set(${out} TRUE PARENT_SCOPE)
    return()
  endif()
  if(target IN_LIST ${visited})
    return()
  endif()
  list(APPEND ${visited} ${target})
  set(${visited} ${${visited}} PARENT_SCOPE)
  get_target_property(type ${target} TYPE)
  set(deps)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(direct ${target} LINK_LIBRARIES)
    if(direct)
      list(APPEND deps ${direct})
    endif()
  endif()
  get_target_property(iface ${target} INTERFACE_LINK_LIBRARIES)
  if(iface)
    list(APPEND deps ${iface})
  endif()
  foreach(dep IN LISTS deps)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" dep "${dep}")
    _calyx_links_widgets("${dep}" found ${visited})
    if(found)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# calyx_check_widget_free_folders(<folders> <qt regex>): every target of a
# listed folder whose name does not match the regex (the widget-free folders)
# must not reach Qt Widgets through its link graph: the logic builds and
# tests without a display. That its files include no Qt header is checked
# with the folder order (calyx_check_folder_order).
function(calyx_check_widget_free_folders folders qt_regex)
  foreach(folder IN LISTS folders)
    if(folder MATCHES "${qt_regex}")
      continue()
    endif()
    get_property(targets DIRECTORY ${CMAKE_SOURCE_DIR}/${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      set(visited)
      _calyx_links_widgets(${target} found visited)
      if(found)
        message(FATAL_ERROR "Target '${target}' in ${folder}/ links Qt Widgets; ${folder}/ is widget-free: "
                            "its logic must build and test without a display.")
      endif()
    endforeach()
  endforeach()
endfunction()

# calyx_check_folder_order(<qt regex> <folders...>): the folders bottom-up,
# those whose name matches the regex the ones that may use Qt. Stops the
# configure step when a source or header of a folder includes a file of a
# folder listed after its own (a file belongs to the longest listed folder
# that holds it: fluids/ui/x.h to fluids/ui, not fluids), when a target of a
# folder links a target of a folder listed after its own (its link lines,
# the LIBS of its tests and gallery entries among them), or when a file of a
# widget-free folder includes a Qt header (<QWidget>, <QtCore/QString> or
# the lower-case <qwidget.h>). Folders not listed (build trees, data) are
# not read; targets of testing/ and imported ones are not ranked.
function(calyx_check_folder_order qt_regex)
  get_property(added DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY SUBDIRECTORIES)
  set(rank 0)
  foreach(folder IN LISTS ARGN)
    string(MAKE_C_IDENTIFIER "${folder}" key)
    set(_rank_${key} ${rank})
    math(EXPR rank "${rank} + 1")
  endforeach()
  foreach(folder IN LISTS ARGN)
    string(MAKE_C_IDENTIFIER "${folder}" key)
    set(own ${_rank_${key}})
    set(widget_free TRUE)
    if(folder MATCHES "${qt_regex}")
      set(widget_free FALSE)
    endif()
    file(GLOB_RECURSE files RELATIVE ${CMAKE_SOURCE_DIR}
         ${CMAKE_SOURCE_DIR}/${folder}/*.h ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    foreach(file IN LISTS files)
      _calyx_listed_folder("${file}" holder)
      if(NOT holder STREQUAL folder)
        continue()
      endif()
      file(STRINGS ${CMAKE_SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
      foreach(line IN LISTS includes)
        if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
          set(included ${CMAKE_MATCH_1})
          _calyx_folder_above("${included}" ${own} above)
          if(above)
            message(FATAL_ERROR "${file} includes ${included}, but ${above}/ stands above ${folder}/ in "
                                "CALYX_FOLDERS (the top-level CMakeLists.txt): a file includes only files of "
                                "its own folder and of the folders below it.")
          endif()
        elseif(widget_free AND line MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z]*(/[A-Za-z]*)?|q[a-z0-9_]*\\.h)>")
          message(FATAL_ERROR "${file} includes <${CMAKE_MATCH_1}>, but ${folder}/ is widget-free: only "
                              "desktop/, app/ and the ui/ folders use Qt.")
        endif()
      endforeach()
    endforeach()
    # A folder this configure left out (testing/ without the tests) has no
    # targets to read.
    if(NOT ${CMAKE_SOURCE_DIR}/${folder} IN_LIST added)
      continue()
    endif()
    set(targets)
    _calyx_folder_targets(${CMAKE_SOURCE_DIR}/${folder} ${folder} targets)
    foreach(target IN LISTS targets)
      get_target_property(links ${target} LINK_LIBRARIES)
      get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
      foreach(linked IN LISTS links interface)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" linked "${linked}")
        if(NOT TARGET "${linked}")
          continue()
        endif()
        get_target_property(aliased ${linked} ALIASED_TARGET)
        if(aliased)
          set(linked ${aliased})
        endif()
        get_target_property(imported ${linked} IMPORTED)
        if(imported)
          continue()
        endif()
        get_target_property(directory ${linked} SOURCE_DIR)
        file(RELATIVE_PATH path ${CMAKE_SOURCE_DIR} ${directory}/CMakeLists.txt)
        _calyx_folder_above("${path}" ${own} above)
        if(above)
          message(FATAL_ERROR "${target} (in ${folder}/) links ${linked}, but ${above}/ stands above ${folder}/ "
                              "in CALYX_FOLDERS (the top-level CMakeLists.txt): a target links only targets "
                              "of its own folder and of the folders below it.")
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()

# The targets defined in <directory> and in the folders it adds that belong
# to <folder> (not those listed on their own), into <out>.
function(_calyx_folder_targets directory folder out)
  get_property(found DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${subdirectory})
    if(NOT relative IN_LIST CALYX_FOLDERS)
      _calyx_folder_targets(${subdirectory} ${folder} more)
      list(APPEND found ${more})
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The longest folder of the calling calyx_check_folder_order's list that
# holds `path` (up to three levels deep), into <out>; empty when none does.
macro(_calyx_listed_folder path out)
  set(${out})
  string(REGEX MATCH "^[^/]+/[^/]+/[^/]+/" _three "${path}")
  string(REGEX MATCH "^[^/]+/[^/]+/" _two "${path}")
  string(REGEX MATCH "^[^/]+/" _one "${path}")
  foreach(_candidate IN ITEMS "${_three}" "${_two}" "${_one}")
    if(_candidate)
      string(REGEX REPLACE "/$" "" _candidate "${_candidate}")
      string(MAKE_C_IDENTIFIER "${_candidate}" _candidate_key)
      if(DEFINED _rank_${_candidate_key})
        set(${out} ${_candidate})
        break()
      endif()
    endif()
  endforeach()
endmacro()

# The listed folder that holds `path` when it stands after the folder of
# rank `own` in the calling calyx_check_folder_order's list, into <out>;
# empty otherwise.
macro(_calyx_folder_above path own out)
  _calyx_listed_folder("${path}" ${out})
  if(${out})
    string(MAKE_C_IDENTIFIER "${${out}}" _above_key)
    if(NOT _rank_${_above_key} GREATER ${own})
      set(${out})
    endif()
  endif()
endmacro()

# Stops the configure step when the folder lists of the top-level
# CMakeLists.txt (the names of list variables given) and the tree disagree:
# a listed folder without a CMakeLists.txt, or a folder with one (at the first
# or second level) that no list names and that is not inside a listed folder.
# testing/ and bench/ are added on their own; build trees are passed over.
function(calyx_check_folder_list)
  set(listed)
  foreach(list_name IN LISTS ARGN)
    list(APPEND listed ${${list_name}})
  endforeach()
  foreach(folder IN LISTS listed)
    if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${folder}/CMakeLists.txt)
      message(FATAL_ERROR "${folder}/CMakeLists.txt is missing: every folder listed in the top-level "
                          "CMakeLists.txt must have one.")
    endif()
  endforeach()
  file(GLOB found RELATIVE ${CMAKE_SOURCE_DIR}
       ${CMAKE_SOURCE_DIR}/*/CMakeLists.txt ${CMAKE_SOURCE_DIR}/*/*/CMakeLists.txt)
  foreach(file IN LISTS found)
    get_filename_component(folder ${file} DIRECTORY)
    if(folder MATCHES "^(testing|bench|build)(/|$)" OR EXISTS ${CMAKE_SOURCE_DIR}/${folder}/CMakeCache.txt)
      continue()
    endif()
    set(covered FALSE)
    foreach(entry IN LISTS listed)
      if(folder STREQUAL entry OR folder MATCHES "^${entry}/")
        set(covered TRUE)
      endif()
    endforeach()
    if(NOT covered)
      message(FATAL_ERROR "${folder}/ has a CMakeLists.txt but is not listed in the top-level CMakeLists.txt: "
                          "add it to CALYX_FOLDERS, in its place bottom-up.")
    endif()
  endforeach()
endfunction()

# calyx_check_sources_built(<folders...>): every source file (.cpp) of the
# listed folders is compiled by a target of the build, the tests (which each
# folder takes by their *_test.cpp name) set aside. The folders list their
# sources by name; a file added to a folder and left out of its list stops
# the next configure step, naming the file, in every folder and every
# configuration alike. A configuration that leaves targets out (the release
# and fuzz builds have no test helpers, gallery entries or seed writers)
# counts a file that no target of its own compiles as listed when a list
# file of its folder, or of a folder above it, names it, or when its folder
# says so (calyx_sources_left_out).
function(calyx_check_sources_built)
  set(complete TRUE)
  if(NOT CALYX_BUILD_TESTS OR CALYX_FUZZ)
    set(complete FALSE)
  endif()
  set(built)
  set(directories ${CMAKE_SOURCE_DIR})
  while(directories)
    list(POP_FRONT directories directory)
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    list(APPEND directories ${subdirectories})
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(sources ${target} SOURCES)
      if(NOT sources)
        continue()
      endif()
      get_target_property(source_dir ${target} SOURCE_DIR)
      foreach(source IN LISTS sources)
        if(source MATCHES "^\\$<")
          continue()
        endif()
        if(NOT IS_ABSOLUTE ${source})
          set(source ${source_dir}/${source})
        endif()
        list(APPEND built ${source})
      endforeach()
    endforeach()
  endwhile()
  get_property(left_out GLOBAL PROPERTY CALYX_SOURCES_LEFT_OUT)
  list(APPEND built ${left_out})
  foreach(folder IN LISTS ARGN)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    foreach(file IN LISTS files)
      if(file MATCHES "_test\\.cpp$" OR file IN_LIST built)
        continue()
      endif()
      if(NOT complete)
        _calyx_named_by_list_file(${file} named)
        if(named)
          continue()
        endif()
      endif()
      file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${file})
      message(FATAL_ERROR "${relative} is compiled by no target: add it to its folder's CMakeLists.txt.")
    endforeach()
  endforeach()
endfunction()

# calyx_sources_left_out(<files...>): sources of the calling folder that it
# lists by a name made in its list file (fuzz/: <target>_fuzz.cpp) for
# targets this configuration does not define.
function(calyx_sources_left_out)
  foreach(source IN LISTS ARGN)
    set_property(GLOBAL APPEND PROPERTY CALYX_SOURCES_LEFT_OUT ${CMAKE_CURRENT_SOURCE_DIR}/${source})
  endforeach()
endfunction()

# Whether a list file (CMakeLists.txt or *.cmake) of the folder of <file>, or
# of a folder above it, names the file by its name as a word, into <out>.
function(_calyx_named_by_list_file file out)
  get_filename_component(name ${file} NAME)
  string(REPLACE "." "\\." pattern "${name}")
  get_filename_component(directory ${file} DIRECTORY)
  file(RELATIVE_PATH directory ${CMAKE_SOURCE_DIR} ${directory})
  while(directory)
    file(GLOB lists ${CMAKE_SOURCE_DIR}/${directory}/CMakeLists.txt ${CMAKE_SOURCE_DIR}/${directory}/*.cmake)
    foreach(list_file IN LISTS lists)
      file(READ ${list_file} text)
      if(text MATCHES "(^|[ \t\n/(\"])${pattern}([ \t\n)\"]|$)")
        set(${out} TRUE PARENT_SCOPE)
        return()
      endif()
    endforeach()
    get_filename_component(directory ${directory} DIRECTORY)
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# calyx_check_links_none(<target> <regex> <reason>): stops the configure step
# when <target> reaches, through its link graph, a target whose name matches
# <regex>, saying <reason>.
function(calyx_check_links_none target regex reason)
  set(pending ${target})
  set(walked)
  while(NOT pending STREQUAL "")
    list(POP_FRONT pending current)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" current "${current}")
    if(NOT TARGET "${current}" OR current IN_LIST walked)
      continue()
    endif()
    get_target_property(aliased ${current} ALIASED_TARGET)
    if(aliased)
      set(current ${aliased})
    endif()
    if(current MATCHES "${regex}")
      message(FATAL_ERROR "${target} links ${current}: ${reason}")
    endif()
    list(APPEND walked ${current})
    get_target_property(type ${current} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${current} LINK_LIBRARIES)
      if(direct)
        list(APPEND pending ${direct})
      endif()
    endif()
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND pending ${interface})
    endif()
  endwhile()
endfunction()

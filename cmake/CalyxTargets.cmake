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

# calyx_add_test(<name> SOURCES <files...> [LIBS <targets...>] [LABELS <labels...>]
#                [ENVIRONMENT <VAR=value...>])
# One GoogleTest executable, run by ctest as one test of the same name: all
# its cases in one process (a process per case would cost more than most
# cases, above all under the sanitizers). One case runs with
# `<build>/<folder>/<name> --gtest_filter=<Suite.Case>`. Tests get the
# compile definitions CALYX_DATA_DIR (the staged data folder),
# CALYX_SOURCE_DIR (the folder of the CMakeLists.txt that added the test),
# CALYX_BINARY_DIR (its build folder), CALYX_GALLERY_DIR (<build>/gallery,
# where the gallery test writes its pictures), CALYX_REFDATA_DIR
# (data/refdata: independent reference values of the fluids) and
# CALYX_FLUIDS_DIR (data/fluids: the published fluid data). The executables
# are named after their folder, so `ctest -R <folder>` runs a folder's tests.
function(calyx_add_test name)
  _calyx_add_test_with_main(${name} calyx_test_main ${ARGN})
endfunction()

# calyx_add_gui_test(<name> ...): as calyx_add_test, for tests of widgets. The
# main (app/ui/testing) makes a QApplication on the offscreen platform,
# installs fakes that fail the test when an unscripted box, modal run,
# chooser or help page would open, and gives every test a fresh temporary
# current folder.
function(calyx_add_gui_test name)
  _calyx_add_test_with_main(${name} calyx_gui_test_main ${ARGN} ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()

function(_calyx_add_test_with_main name main)
  if(NOT CALYX_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} ${main})
  if(main STREQUAL "calyx_gui_test_main")
    # Not through the main: Qt Test defines its folders per target, and a
    # definition that differs from the main's makes the compiler refuse the
    # shared precompiled header.
    find_package(Qt6 REQUIRED COMPONENTS Test)
    target_link_libraries(${name} PRIVATE Qt6::Test)
  endif()
  if(CALYX_PRECOMPILE_HEADERS)
    # Deferred to the end of the configuration: the main may be defined by a
    # folder added later. EVAL fixes the names now; a deferred call would
    # read the variables only when it runs.
    cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY \"${CMAKE_SOURCE_DIR}\"
      CALL _calyx_share_test_headers ${name} ${main})")
  endif()
  target_compile_definitions(${name} PRIVATE
    CALYX_DATA_DIR="${CALYX_DATA_DIR}"
    CALYX_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
    CALYX_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}"
    CALYX_GALLERY_DIR="${CMAKE_BINARY_DIR}/gallery"
    CALYX_REFDATA_DIR="${CMAKE_SOURCE_DIR}/data/refdata"
    CALYX_FLUIDS_DIR="${CMAKE_SOURCE_DIR}/data/fluids")
  add_test(NAME ${name} COMMAND ${name})
  # A case caught in an endless loop ends the run instead of hanging it.
  set_tests_properties(${name} PROPERTIES TIMEOUT 900)
  if(T_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
  endif()
  if(T_ENVIRONMENT)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${T_ENVIRONMENT}")
  endif()
endfunction()

# calyx_add_gallery_entries([SOURCES <files...>] [LIBS <targets...>]
#                           [DEPENDS <targets...>])
# Adds a folder's gallery entries (gallery_entries.cpp, app/gallery/gallery.h)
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

# calyx_keep_widget_free(<targets...>): libraries outside the core folders
# that must not reach Qt Widgets either (the logic of the forms and studies);
# calyx_check_core_has_no_widgets checks them with the core.
function(calyx_keep_widget_free)
  set_property(GLOBAL APPEND PROPERTY CALYX_WIDGET_FREE_TARGETS ${ARGN})
endfunction()

function(calyx_check_core_has_no_widgets folders)
  get_property(widget_free GLOBAL PROPERTY CALYX_WIDGET_FREE_TARGETS)
  foreach(target IN LISTS widget_free)
    set(visited)
    _calyx_links_widgets(${target} found visited)
    if(found)
      message(FATAL_ERROR "Target '${target}' links Qt Widgets; it holds logic that must build and test "
                          "without a display.")
    endif()
    _calyx_check_sources_include_no_qt(${target})
  endforeach()
  foreach(folder IN LISTS folders)
    if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${folder}/CMakeLists.txt)
      continue()
    endif()
    get_property(targets DIRECTORY ${CMAKE_SOURCE_DIR}/${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      set(visited)
      _calyx_links_widgets(${target} found visited)
      if(found)
        message(FATAL_ERROR "Target '${target}' in ${folder}/ links Qt Widgets; "
                            "the core folders must build without a display.")
      endif()
      get_target_property(type ${target} TYPE)
      if(type MATCHES "_LIBRARY$")
        _calyx_check_sources_include_no_qt(${target})
      endif()
    endforeach()
  endforeach()
endfunction()

# A widget-free library may still reach a widget through a header it borrows
# from a Qt library (linking nothing of it). Stops the configure step when a
# source of the target includes, directly or through the project's headers,
# a Qt header.
function(_calyx_check_sources_include_no_qt target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  if(NOT sources)
    return()
  endif()
  foreach(source IN LISTS sources)
    # Generated sources (with generator expressions) are not ours to read.
    if(source MATCHES "^\\$<" OR NOT source MATCHES "\\.(c|cc|cpp|h|hpp)$")
      continue()
    endif()
    if(NOT IS_ABSOLUTE ${source})
      set(source ${source_dir}/${source})
    endif()
    set(chain)
    _calyx_reaches_qt_header(${source} chain)
    if(chain)
      string(REPLACE ";" " -> " chain "${chain}")
      message(FATAL_ERROR "Target '${target}' holds logic that must build without Qt, but ${chain}.")
    endif()
  endforeach()
endfunction()

# Sets `chain` to "<file> -> <included file> ... includes <QHeader>" when the
# file reaches a Qt header through the project's own headers (quoted includes
# from the source root), else leaves it empty. Each header is read once per
# configure.
function(_calyx_reaches_qt_header file chain)
  string(MAKE_C_IDENTIFIER "${file}" key)
  get_property(known GLOBAL PROPERTY CALYX_QT_REACH_${key} SET)
  if(known)
    get_property(found GLOBAL PROPERTY CALYX_QT_REACH_${key})
    set(${chain} "${found}" PARENT_SCOPE)
    return()
  endif()
  # Marked first: an include cycle ends here.
  set_property(GLOBAL PROPERTY CALYX_QT_REACH_${key} "")
  file(RELATIVE_PATH shown ${CMAKE_SOURCE_DIR} ${file})
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  set(found)
  foreach(line IN LISTS includes)
    if(line MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z]*)>")
      set(found "${shown} includes <${CMAKE_MATCH_1}>")
      break()
    endif()
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"" AND EXISTS ${CMAKE_SOURCE_DIR}/${CMAKE_MATCH_1})
      set(inner)
      _calyx_reaches_qt_header(${CMAKE_SOURCE_DIR}/${CMAKE_MATCH_1} inner)
      if(inner)
        set(found "${shown};${inner}")
        break()
      endif()
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY CALYX_QT_REACH_${key} "${found}")
  set(${chain} "${found}" PARENT_SCOPE)
endfunction()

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
                          "add it to CALYX_CORE_FOLDERS (no Qt Widgets) or CALYX_GUI_FOLDERS.")
    endif()
  endforeach()
endfunction()

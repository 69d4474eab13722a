# Result data model (result variables, tables, nodes, sets) and the reader of
# the binary results files, part of calyx_framework.
target_sources(calyx_framework PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/binary_results_reader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/result_table.cpp
  ${CMAKE_CURRENT_LIST_DIR}/result_table_grid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/result_variable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/results_set.cpp)

calyx_add_test(framework_results_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/binary_results_reader_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/result_table_grid_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/result_table_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/result_variable_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/results_set_test.cpp
  LIBS calyx_framework calyx_framework_tools)
if(TARGET framework_results_test)
  # The solver-file test shows values in the shipped unit systems.
  add_dependencies(framework_results_test calyx_framework_data)
endif()

# Files written by the solver's results tree (auxiliary/shared), read back by
# this reader.
calyx_add_test(framework_results_tree_roundtrip_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/results_tree_roundtrip_test.cpp
  LIBS calyx_framework calyx_auxiliary_shared)

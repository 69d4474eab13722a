# Result data model (result variables, tables, nodes, sets) and the reader of
# the binary results files, part of calyx_framework.
target_sources(calyx_framework PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/binary_results_reader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/result_table.cpp
  ${CMAKE_CURRENT_LIST_DIR}/result_table_grid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/result_variable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/results_set.cpp)
# Its tests are framework/*_test.cpp, in the folder's test executable.

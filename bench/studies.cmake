# Calculate of a theoretical-cycle study: input, solver, results and grids.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_executable(bench_theoretical_calculation ${CMAKE_CURRENT_LIST_DIR}/theoretical_calculation_bench.cpp
                                            ${CMAKE_CURRENT_LIST_DIR}/offscreen_bench_main.cpp)
target_link_libraries(bench_theoretical_calculation PRIVATE calyx_studies_ui benchmark::benchmark)
target_compile_definitions(bench_theoretical_calculation PRIVATE CALYX_DATA_BIN="${CALYX_DATA_BIN}")
add_dependencies(bench_theoretical_calculation kestrel fluidcore_fluid_files calyx_framework_data)

# Open of a parametric working cycle of 20 cases with every component.
add_executable(bench_working_cycle_open ${CMAKE_CURRENT_LIST_DIR}/working_cycle_open_bench.cpp
                                        ${CMAKE_CURRENT_LIST_DIR}/offscreen_bench_main.cpp)
target_link_libraries(bench_working_cycle_open PRIVATE calyx_studies_ui benchmark::benchmark)
target_compile_definitions(bench_working_cycle_open PRIVATE CALYX_DATA_BIN="${CALYX_DATA_BIN}")
add_dependencies(bench_working_cycle_open limites thermolink fluidcore_fluid_files fluidcore_blend_files
                 calyx_framework_data)

# Save of a parametric working cycle of 2,000 cases with its results.
add_executable(bench_working_cycle_save ${CMAKE_CURRENT_LIST_DIR}/working_cycle_save_bench.cpp
                                        ${CMAKE_CURRENT_LIST_DIR}/offscreen_bench_main.cpp)
target_link_libraries(bench_working_cycle_save PRIVATE calyx_studies_ui benchmark::benchmark)
target_compile_definitions(bench_working_cycle_save PRIVATE CALYX_DATA_BIN="${CALYX_DATA_BIN}")
add_dependencies(bench_working_cycle_save limites thermolink fluidcore_fluid_files fluidcore_blend_files
                 calyx_framework_data)

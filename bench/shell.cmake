# The desktop program's start-up without windows, over every staged fluid.
add_executable(bench_shell_startup ${CMAKE_CURRENT_LIST_DIR}/shell_startup_bench.cpp)
target_link_libraries(bench_shell_startup PRIVATE calyx_shell calyx_fluids_ui benchmark::benchmark)
target_compile_definitions(bench_shell_startup PRIVATE CALYX_DATA_BIN="${CALYX_DATA_BIN}")
add_dependencies(bench_shell_startup limites thermolink fluidcore_fluid_files fluidcore_blend_files calyx_framework_data
                 calyx_components_data)

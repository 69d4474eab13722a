# The theoretical-cycle solver: a 50-case parametric run, in the process and
# as the program the main program starts.
add_executable(bench_kestrel ${CMAKE_CURRENT_LIST_DIR}/kestrel_bench.cpp)
target_link_libraries(bench_kestrel PRIVATE calyx_kestrel_fluidcore benchmark::benchmark)
target_compile_definitions(bench_kestrel PRIVATE CALYX_DATA_BIN="${CALYX_DATA_BIN}")
add_dependencies(bench_kestrel kestrel fluidcore_fluid_files)

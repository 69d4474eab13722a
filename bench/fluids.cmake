# The refrigerant database's load over every staged fluid file.
add_executable(bench_fluids fluids_bench.cpp)
target_link_libraries(bench_fluids PRIVATE calyx_fluids benchmark::benchmark ${CMAKE_DL_LIBS})
target_compile_definitions(bench_fluids PRIVATE CALYX_DATA_BIN="${CALYX_DATA_BIN}")
add_dependencies(bench_fluids limites thermolink fluidcore_fluid_files fluidcore_blend_files)

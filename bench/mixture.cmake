# Refrigerant blends as true mixtures: saturation and flash timings
# (bench_mixture) and the dense sweep over every blend (mixture_sweep, a
# program that prints its failures, not a benchmark), on the published data.
add_executable(bench_mixture ${CMAKE_CURRENT_LIST_DIR}/mixture_bench.cpp)
target_link_libraries(bench_mixture PRIVATE fluidcore_core benchmark::benchmark)
target_compile_definitions(bench_mixture PRIVATE CALYX_FLUIDS_DIR="${CMAKE_SOURCE_DIR}/data/fluids"
                                                 CALYX_DATA_BIN="${CALYX_DATA_BIN}")
add_dependencies(bench_mixture fluidcore_blend_files)

add_executable(mixture_sweep ${CMAKE_CURRENT_LIST_DIR}/mixture_sweep.cpp)
target_link_libraries(mixture_sweep PRIVATE fluidcore_core)
target_compile_definitions(mixture_sweep PRIVATE CALYX_FLUIDS_DIR="${CMAKE_SOURCE_DIR}/data/fluids")

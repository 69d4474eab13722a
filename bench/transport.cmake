# Viscosity and thermal conductivity, alone and after a (T, p) flash.
if(TARGET fluidcore_core)
  add_executable(bench_transport ${CMAKE_CURRENT_LIST_DIR}/transport_bench.cpp)
  target_link_libraries(bench_transport PRIVATE fluidcore_core benchmark::benchmark)
  target_compile_definitions(bench_transport PRIVATE CALYX_FLUIDS_DIR="${CMAKE_SOURCE_DIR}/data/fluids")
endif()

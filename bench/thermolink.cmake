# Property tables of libthermolink.so as the desktop program asks for them:
# one call of 51 points, fluid set-up included.
add_executable(bench_thermolink ${CMAKE_CURRENT_LIST_DIR}/thermolink_bench.cpp)
target_link_libraries(bench_thermolink PRIVATE thermolink benchmark::benchmark)
target_include_directories(bench_thermolink PRIVATE ${PROJECT_SOURCE_DIR})
target_compile_definitions(bench_thermolink PRIVATE CALYX_DATA_BIN="${CALYX_DATA_BIN}")
add_dependencies(bench_thermolink fluidcore_fluid_files)

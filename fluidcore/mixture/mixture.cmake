# Refrigerant blends as true mixtures: the multi-fluid model, its phase
# equilibria, the blend fluid files and their tests. Included by
# fluidcore/CMakeLists.txt; the sources join the engine's core.
set(MIXTURE_DIR ${CMAKE_CURRENT_LIST_DIR})

target_sources(fluidcore_core PRIVATE
  ${MIXTURE_DIR}/component_eos.cpp
  ${MIXTURE_DIR}/mixture_model.cpp
  ${MIXTURE_DIR}/phase_equilibrium.cpp
  ${MIXTURE_DIR}/blend_data.cpp
  ${MIXTURE_DIR}/mixture_fluid.cpp
  ${MIXTURE_DIR}/mixture_fluid_model.cpp
  ${MIXTURE_DIR}/blend_transport.cpp
  ${MIXTURE_DIR}/blend_files.cpp)

# The published fluid data the blend files are generated from.
set(MIXTURE_FLUID_DATA_DIR ${CMAKE_SOURCE_DIR}/data/fluids)

# The blend files, generated into the staged fluid folder.
add_executable(fluidcore_make_blend_files ${MIXTURE_DIR}/blend_tool.cpp)
target_link_libraries(fluidcore_make_blend_files PRIVATE fluidcore_core)
set(MIXTURE_FILES_STAMP ${CMAKE_CURRENT_BINARY_DIR}/blend_files.stamp)
add_custom_command(OUTPUT ${MIXTURE_FILES_STAMP}
  COMMAND fluidcore_make_blend_files ${MIXTURE_FLUID_DATA_DIR} ${CALYX_DATA_BIN}/Fluids_int
  COMMAND ${CMAKE_COMMAND} -E touch ${MIXTURE_FILES_STAMP}
  DEPENDS fluidcore_make_blend_files
          ${MIXTURE_FLUID_DATA_DIR}/mixtures/blends.json
          ${MIXTURE_FLUID_DATA_DIR}/mixtures/binary_pairs.json
          ${MIXTURE_FLUID_DATA_DIR}/mixtures/departure_functions.json
  COMMENT "Writing the blend fluid files of Fluids_int"
  VERBATIM)
add_custom_target(fluidcore_blend_files ALL DEPENDS ${MIXTURE_FILES_STAMP})

# The model, and the C routines on the staged blend files (and a pure fluid
# file), in fluidcore's test executable. The sweep over every blend is the
# longest part of it.
calyx_add_folder_tests(LIBS fluidcore_core fluidcore DEPENDS fluidcore_blend_files fluidcore_fluid_files SECONDS 30)

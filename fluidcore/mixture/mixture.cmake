# Refrigerant blends as true mixtures: the multi-fluid model, its phase
# equilibria, the blend fluid files and their tests. Included by
# fluidcore/CMakeLists.txt.
set(MIXTURE_DIR ${CMAKE_CURRENT_LIST_DIR})

find_package(nlohmann_json REQUIRED)

add_library(fluidcore_mixture STATIC
  ${MIXTURE_DIR}/component_eos.cpp
  ${MIXTURE_DIR}/mixture_model.cpp
  ${MIXTURE_DIR}/phase_equilibrium.cpp
  ${MIXTURE_DIR}/blend_data.cpp)
target_include_directories(fluidcore_mixture PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(fluidcore_mixture PUBLIC nlohmann_json::nlohmann_json)
set_target_properties(fluidcore_mixture PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_link_libraries(fluidcore PRIVATE fluidcore_mixture)

# The published fluid data the blend files are generated from.
if(NOT CALYX_FLUID_DATA_DIR)
  foreach(candidate ${CMAKE_SOURCE_DIR}/data/fluids ${CMAKE_SOURCE_DIR}/../shared/fluids
                    ${CMAKE_SOURCE_DIR}/../../shared/fluids)
    if(EXISTS ${candidate}/mixtures/blends.json AND NOT CALYX_FLUID_DATA_DIR)
      get_filename_component(CALYX_FLUID_DATA_DIR ${candidate} ABSOLUTE)
    endif()
  endforeach()
endif()
set(CALYX_FLUID_DATA_DIR "${CALYX_FLUID_DATA_DIR}" CACHE PATH "Folder of the published fluid data (pure/, mixtures/)")

target_sources(fluidcore_mixture PRIVATE ${MIXTURE_DIR}/mixture_fluid.cpp ${MIXTURE_DIR}/blend_files.cpp)

# The blend files, generated into the staged fluid folder.
add_executable(blend_tool ${MIXTURE_DIR}/blend_tool.cpp)
target_link_libraries(blend_tool PRIVATE fluidcore_mixture)
if(CALYX_FLUID_DATA_DIR)
  set(BLEND_STAMP ${CMAKE_CURRENT_BINARY_DIR}/blend_files.stamp)
  add_custom_command(OUTPUT ${BLEND_STAMP}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CALYX_DATA_BIN}/Fluids_int
    COMMAND blend_tool ${CALYX_FLUID_DATA_DIR} ${CALYX_DATA_BIN}/Fluids_int
    COMMAND ${CMAKE_COMMAND} -E touch ${BLEND_STAMP}
    DEPENDS blend_tool ${CALYX_FLUID_DATA_DIR}/mixtures/blends.json
            ${CALYX_FLUID_DATA_DIR}/mixtures/binary_pairs.json
            ${CALYX_FLUID_DATA_DIR}/mixtures/departure_functions.json
    COMMENT "Generating the blend fluid files")
  add_custom_target(blend_files ALL DEPENDS ${BLEND_STAMP})
else()
  message(WARNING "No fluid data folder found: blend files are not generated (set CALYX_FLUID_DATA_DIR)")
endif()

calyx_add_test(fluidcore_mixture_test
  SOURCES ${MIXTURE_DIR}/mixture_fluid_test.cpp ${MIXTURE_DIR}/blend_files_test.cpp
  LIBS fluidcore_mixture)
if(TARGET fluidcore_mixture_test)
  target_compile_definitions(fluidcore_mixture_test PRIVATE
    CALYX_FLUID_DATA_DIR="${CALYX_FLUID_DATA_DIR}"
    CALYX_REFDATA_DIR="${CALYX_FLUID_DATA_DIR}/../refdata")
endif()

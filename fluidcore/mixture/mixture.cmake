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

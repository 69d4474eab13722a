// The fluid files of the corresponding-states reference fluids, compiled into
// the library by the build (reference_fluids.cpp is generated from
// data/fluids/pure/<id>.json).
#pragma once

#include <cstddef>

namespace fluidcore::transport {

struct EmbeddedFluid {
    const char* id;
    const char* json;
};

constexpr std::size_t kReferenceFluidCount = 3;
extern const EmbeddedFluid kReferenceFluids[kReferenceFluidCount];

}  // namespace fluidcore::transport

#include "fluidcore/mixture/blend_transport.h"

namespace fluidcore {

// The transport module replaces this definition with its own.
__attribute__((weak)) std::unique_ptr<BlendTransportModel> makeBlendTransportModel(const BlendTransportInput&) {
    return nullptr;
}

}  // namespace fluidcore

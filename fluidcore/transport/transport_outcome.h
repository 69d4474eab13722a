// The transport module's outcome of one state as the engine's transport
// properties: each property on its own, the refusals in one text.
#pragma once

#include "fluidcore/fluid_model.h"
#include "fluidcore/transport/fluid_transport.h"

namespace fluidcore {

inline TransportProperties transportProperties(const transport::TransportOutcome& o) {
    TransportProperties r;
    r.viscosity = o.values.viscosity_Pas;
    r.conductivity = o.values.conductivity_WmK;
    r.refused = o.refused;
    return r;
}

}  // namespace fluidcore

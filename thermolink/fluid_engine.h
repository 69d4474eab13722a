// The fluid library's routines that the property points call, gathered in
// one table so that tests can put a scripted engine in place of the real one
// and check the order of the calls and the handling of their errors.
#pragma once

#include "fluidcore/fluidcore.h"

namespace thermolink {

struct FluidEngine {
    decltype(&::INFO_INT) info;
    decltype(&::LIMITES_INT) limits;
    decltype(&::SATT_INT) saturationAtT;
    decltype(&::SATPALL) saturationAll;
    decltype(&::SATPPHI) saturationTransport;
    decltype(&::SATPW) saturationSoundSpeed;
    decltype(&::TPFLSH_INT) flashTP;
    decltype(&::TRNPRP_INT) transport;
};

// The routines of libfluidcore.so.
const FluidEngine& fluidcoreEngine();

}  // namespace thermolink

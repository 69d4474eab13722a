/*
 * Binds the engine table to the linked fluid library and hands out one shared constant instance.
 */
#include "thermolink/fluid_engine.h"

namespace thermolink {

// The entries are given by position, so their order must follow the members of FluidEngine;
// swapping two routines of the same signature would still compile.
const FluidEngine& fluidcoreEngine() {
    static const FluidEngine engine{&::INFO_INT, &::LIMITES_INT, &::SATT_INT,   &::SATPALL,
                                    &::SATPPHI,  &::SATPW,       &::TPFLSH_INT, &::TRNPRP_INT};
    return engine;
}

}  // namespace thermolink

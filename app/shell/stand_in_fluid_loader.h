#pragma once

// STAND-IN for the refrigerant database's load, until the fluid-properties
// subsystem provides CRefrigerantDatabase::LoadFluids. It does the steps that
// exercise the data folder with the real programs, with their texts, but
// keeps no fluid: lists Fluids_int/*.idx (any letter case, byte order),
// writes "Refrigerantes.txt", runs `limites` by absolute path and waits for
// it, opens "Limites.txt", loads `libthermolink.so` by absolute path and
// frees it again.

#include "app/shell/startup.h"

namespace shell {

class StandInFluidLoader : public FluidDatabaseLoader {
public:
    int LoadFluids(const std::filesystem::path& binFolder) override;
};

}  // namespace shell

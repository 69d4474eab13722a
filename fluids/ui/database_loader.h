#pragma once

// The start-up's load of the refrigerant database: the program's database,
// loaded from the data folder's bin/ (the current folder).

#include "desktop/shell/startup.h"

namespace fluids {

class DatabaseFluidLoader : public shell::FluidDatabaseLoader {
public:
    int LoadFluids(const std::filesystem::path& binFolder) override;
};

}  // namespace fluids

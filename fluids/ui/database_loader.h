#pragma once

// The start-up's load of the refrigerant database: the program's database,
// loaded from the data folder's bin/ (the current folder). A wait of more
// than a moment (for another copy of the program starting on the same data
// folder, or for limites) shows itself in a small window, and the program's
// events are run meanwhile, so that its windows keep painting.

#include <chrono>

#include "desktop/shell/startup.h"
#include "fluids/refrigerant_database.h"

namespace fluids {

// A wait shorter than this shows nothing: the window would only flash.
inline constexpr std::chrono::milliseconds kFluidLoadWaitShownAfter{500};

class DatabaseFluidLoader : public shell::FluidDatabaseLoader {
public:
    // The limits of the waits: the program's unless a test gives its own.
    explicit DatabaseFluidLoader(std::chrono::milliseconds otherCopyLimit = kFluidListWaitLimit,
                                 std::chrono::milliseconds limitesLimit = kLimitesTimeLimit);

    int LoadFluids(const std::filesystem::path& binFolder) override;

private:
    std::chrono::milliseconds m_otherCopyLimit;
    std::chrono::milliseconds m_limitesLimit;
};

}  // namespace fluids

// Helpers of the engine's tests: fluids loaded once per test program and the
// reader of the reference-value tables (csv_test_support.h).
#pragma once

#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "fluidcore/csv_test_support.h"
#include "fluidcore/fluid_data.h"
#include "fluidcore/pure_fluid.h"

namespace fluidcore::testing {

inline std::string fluidsDir() { return CALYX_FLUIDS_DIR; }
inline std::string refdataDir() { return CALYX_REFDATA_DIR; }

inline nlohmann::json readFluidJson(std::string id) {
    // The suffix has seven characters; an id no longer than that is left as it is.
    if (id.size() > 7 && id.ends_with("_pseudo"))
        id.resize(id.size() - 7);
    // The pure folder comes first, so an id found in both is read from there.
    for (const char* sub : {"/pure/", "/pseudo_pure/"}) {
        std::ifstream in(fluidsDir() + sub + id + ".json");
        if (in)
            return nlohmann::json::parse(in);
    }
    throw std::runtime_error("no fluid file for " + id);
}

// Built once per process; set-up is the costly part.
inline const PureFluid& fluid(const std::string& id) {
    // Held through the parse as well, so threads asking for the same fluid build it once.
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<PureFluid>> cache;
    std::lock_guard<std::mutex> lock(mutex);
    // Inserts an empty slot for a new id. A parse that throws leaves the slot null, and the next
    // call tries again. The fluid sits behind a pointer and stays in place as the map grows.
    auto& slot = cache[id];
    if (!slot)
        slot = std::make_unique<PureFluid>(parsePureFluid(readFluidJson(id), id));
    return *slot;
}

inline std::vector<std::string> allFluidIds() {
    std::ifstream in(fluidsDir() + "/index.json");
    const auto index = nlohmann::json::parse(in);
    std::vector<std::string> ids;
    // Accepts a bare array or an object holding it.
    const auto& list = index.is_array() ? index : index.at("fluids");
    for (const auto& e : list)
        ids.push_back(e.at("id").get<std::string>());
    return ids;
}

}  // namespace fluidcore::testing

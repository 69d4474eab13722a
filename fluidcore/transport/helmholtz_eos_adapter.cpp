/*
 * Turns one fluid's data record into a JSON object with its identity, category, critical point,
 * saturated-liquid density fit and transport block.
 */
#include "fluidcore/transport/helmholtz_eos_adapter.h"

#include <array>
#include <string_view>

namespace fluidcore::transport {

namespace {
// Hydrocarbons: their predictive estimate uses propane as reference.
bool isHydrocarbon(const std::string& id) {
    // Matching is exact and case-sensitive, so propane is found only as "R290"; adding an id means
    // raising the 12 too.
    static constexpr std::array<std::string_view, 12> ids = {"R50",   "R170",  "R290",  "R600",
                                                             "R600a", "R601",  "R601a", "R601b",
                                                             "R1150", "R1270", "RC270", "Cyclopentane"};
    for (auto h : ids)
        if (id == h)
            return true;
    return false;
}
}  // namespace

nlohmann::json transportSource(const PureFluidData& data) {
    nlohmann::json j;
    j["id"] = data.id;
    j["category"] = isHydrocarbon(data.id) ? "hydrocarbon" : "";
    j["critical_point"] = {{"T_K", data.Tcrit}, {"rho_mol_m3", data.rhoCrit}};
    const Ancillary& a = data.rhoSatLiquid;
    // Each inner pair starts with a string, so these braces build a JSON object, not an array.
    j["ancillaries"]["rho_sat_liquid"] = {
        {"n", a.n}, {"t", a.t}, {"T_r_K", a.Tr}, {"reducing_value", a.reducingValue}};
    // Null becomes {}, so "transport" is never null in the result.
    j["transport"] = data.transport.is_null() ? nlohmann::json::object() : data.transport;
    return j;
}

}  // namespace fluidcore::transport

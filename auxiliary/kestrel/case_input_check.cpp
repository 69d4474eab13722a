/*
 * Looks for inputs of a cycle calculation that cannot be right and returns the text for the first
 * one found, or nullopt when none is. ImpossibleCaseInput gathers the values its compressor mode
 * uses, tests that they are finite, and only then compares temperatures and signs. For modes 0 to
 * 2 it ends in ImpossibleEfficiencies, which can also be called by itself. The order of the tests
 * decides which message the user sees when several inputs are wrong.
 */
#include "auxiliary/kestrel/case_input_check.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace auxiliary {

namespace {

// Every text ends like the solver's other messages; the byte 0xB4 is the
// acute accent of the single-byte code page the main program reads.
constexpr const char* kEnding = ", calculations can\xB4t be performed. Check input values.";

// Numbers as the C locale writes them, whatever the process locale.
std::string number(double value) {
    // NaN and the infinities are spelled here because to_chars would write them in its own form,
    // such as "inf".
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // Six significant digits: 273.15 stays "273.15" and 1234567 becomes "1.23457e+06". The longest
    // results, such as "-1.23457e-308", are far shorter than the buffer, so the error code is not
    // looked at. Only the text is rounded; the checks compare the full value.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6).ptr;
    return std::string(buffer, end);
}

// An empty unit adds no trailing space. The pointer is dereferenced, so a value without a unit
// passes "" and not null.
std::string quantity(double value, const char* unit) {
    return number(value) + (*unit != '\0' ? std::string(" ") + unit : std::string());
}

// Holds bare pointers and owns no text, so labels and units must outlive it; the string literals
// used here do.
struct Named {
    const char* label;
    double value;
    const char* unit;
};

// Also used for infinities, which then read "is not a number (Infinity)".
std::string notFinite(const Named& n) {
    return std::string(n.label) + " is not a number (" + number(n.value) + ")" + kEnding;
}

std::string notPositive(const Named& n) {
    return std::string(n.label) + " (" + quantity(n.value, n.unit) + ") is not positive" + kEnding;
}

// `low` is the value that should have been the smaller: 300 K against 280 K gives "Evaporation
// Temp. (300 K) is not below Condensation Temp. (280 K)".
std::string notBelow(const Named& low, const Named& high) {
    return std::string(low.label) + " (" + quantity(low.value, low.unit) + ") is not below " + high.label + " (" +
           quantity(high.value, high.unit) + ")" + kEnding;
}

}  // namespace

std::optional<std::string> ImpossibleEfficiencies(double volumetric, double compressor, double heatLosses,
                                                  bool rating) {
    // Finiteness goes first because the range tests do not cover it: with `rating` set, an
    // infinite volumetric efficiency would pass the test for above 0.
    for (const Named& n : {Named{"Volumetric Eff.", volumetric, ""}, Named{"Compressor Eff.", compressor, ""},
                           Named{"Heat losses", heatLosses, ""}})
        if (!std::isfinite(n.value))
            return notFinite(n);
    // With `rating` set there is no upper limit, so 1.05 passes here but is refused by the next
    // test when `rating` is false.
    if (rating && !(volumetric > 0.0))
        return "Volumetric Eff. (" + number(volumetric) + ") is not above 0" + kEnding;
    if (!rating && !(volumetric > 0.0 && volumetric <= 1.0))
        return "Volumetric Eff. (" + number(volumetric) + ") is not above 0 and at most 1" + kEnding;
    if (!(compressor > 0.0 && compressor <= 1.0))
        return "Compressor Eff. (" + number(compressor) + ") is not above 0 and at most 1" + kEnding;
    // Keeping heat losses below 1 also keeps the divisor of the next step above zero.
    if (!(heatLosses >= 0.0 && heatLosses < 1.0))
        return "Heat losses (" + number(heatLosses) + ") is not at least 0 and below 1" + kEnding;
    // Two values that are each in range can still fail together: 0.95 with heat losses 0.1 gives
    // 0.95 / 0.9 = 1.05556 and is refused, while 0.8 gives 0.888889 and passes.
    const double isentropic = compressor / (1.0 - heatLosses);
    if (!(isentropic <= 1.0))
        return "Isentropic Eff. (" + number(isentropic) + " = Compressor Eff. " + number(compressor) +
               " / (1 - Heat losses " + number(heatLosses) + ")) is above 1" + kEnding;
    return std::nullopt;
}

std::optional<std::string> ImpossibleCaseInput(const CycleInputs& in) {
    const Named condensing{"Condensation Temp.", in.condensingTemperature_K, "K"};
    const Named evaporating{"Evaporation Temp.", in.evaporatingTemperature_K, "K"};
    // With option 1 the value is a subcooling, otherwise a temperature; the label follows the
    // option so that the message names what was entered.
    const Named valve{
        in.expansionValveOption == 1 ? "Expansion valve inlet Subcooling" : "Expansion valve inlet Temperature",
        in.expansionValveValue, "K"};

    std::vector<Named> used = {condensing,
                               {"Condenser pressure drop", in.condenserPressureDrop_K, "K"},
                               evaporating,
                               {"Evaporator pressure drop", in.evaporatorPressureDrop_K, "K"},
                               {"Compressor inlet value", in.compressorInletValue, "K"},
                               {"Evaporator outlet value", in.evaporatorOutletValue, "K"},
                               valve,
                               {"Heat losses", in.heatLosses, ""}};
    // Values that must be above zero, chosen by mode. They are kept apart because the entries of
    // `used` need only be finite; a catalogue subcooling of 0, for example, is accepted.
    std::vector<Named> positive;
    switch (in.compressorMode) {
        case 0:
            positive.push_back({"Cooling capacity", in.capacity_W, "W"});
            break;
        case 1:
            positive.push_back({"Heating capacity", in.capacity_W, "W"});
            break;
        case 2:
            positive.push_back({"Inlet Flowrate", in.sweptVolume_m3s, "m3/s"});
            break;
        case 3:
            positive.push_back({"Catalogue Swept Volume", in.catalogueSweptVolume_m3s, "m3/s"});
            positive.push_back({"Catalogue Capacity", in.ratingCapacity_W, "W"});
            positive.push_back({"Catalogue Power Input", in.ratingPowerInput_W, "W"});
            used.push_back({"Catalogue Evaporation Temp.", in.ratingEvaporatingTemperature_K, "K"});
            used.push_back({"Catalogue Condensation Temp.", in.ratingCondensingTemperature_K, "K"});
            used.push_back({"Catalogue Subcooling", in.ratingSubcooling_K, "K"});
            used.push_back({"Catalogue Superheat", in.ratingSuperheat_K, "K"});
            break;
        default:
            break;
    }
    // Adding them here puts the finite test ahead of the sign test, so an infinite capacity, which
    // is above zero, is still refused.
    used.insert(used.end(), positive.begin(), positive.end());
    for (const Named& n : used)
        if (!std::isfinite(n.value))
            return notFinite(n);

    // Equal temperatures are refused too.
    if (!(in.evaporatingTemperature_K < in.condensingTemperature_K))
        return notBelow(evaporating, condensing);
    // Brings both options to one temperature. Condensing at 313.15 K, a subcooling of 5 gives
    // 308.15 K and passes; one of -2 gives 315.15 K and is refused below, in terms of the
    // temperature. A subcooling of 0 passes.
    const double valveTemperature =
        in.expansionValveOption == 1 ? in.condensingTemperature_K - in.expansionValveValue : in.expansionValveValue;
    if (valveTemperature > in.condensingTemperature_K)
        return std::string("Expansion valve inlet Temperature (") + quantity(valveTemperature, "K") +
               ") is above Condensation Temp. (" + quantity(in.condensingTemperature_K, "K") + ")" + kEnding;
    for (const Named& n : positive)
        if (!(n.value > 0.0))
            return notPositive(n);
    if (in.compressorMode == 3) {
        if (!(in.ratingEvaporatingTemperature_K < in.ratingCondensingTemperature_K))
            return notBelow({"Catalogue Evaporation Temp.", in.ratingEvaporatingTemperature_K, "K"},
                            {"Catalogue Condensation Temp.", in.ratingCondensingTemperature_K, "K"});
        // Mode 3 does not go through ImpossibleEfficiencies, so the heat loss range is tested
        // here; the entered efficiencies are not looked at in this mode.
        if (!(in.heatLosses >= 0.0 && in.heatLosses < 1.0))
            return "Heat losses (" + number(in.heatLosses) + ") is not at least 0 and below 1" + kEnding;
    } else if (in.compressorMode >= 0 && in.compressorMode <= 2) {
        // Only the first entry of each efficiency array is checked, and `rating` is left at its
        // default.
        return ImpossibleEfficiencies(in.volumetricEfficiency[0], in.compressorEfficiency[0], in.heatLosses);
    }
    // A mode outside 0 to 3 also ends here, having passed only the checks common to all modes.
    return std::nullopt;
}

}  // namespace auxiliary

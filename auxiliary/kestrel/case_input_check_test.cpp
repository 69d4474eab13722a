// Inputs that cannot make a physical cycle, each with the program's text.
#include "auxiliary/kestrel/case_input_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace auxiliary {
namespace {

// A cooling case that makes a physical cycle; each row changes one thing.
CycleInputs goodCase() {
    CycleInputs in;
    in.condensingTemperature_K = 313.15;
    in.evaporatingTemperature_K = 263.15;
    in.compressorInletOption = 1;
    in.evaporatorOutletOption = 1;
    in.evaporatorOutletValue = 5.0;
    in.expansionValveOption = 1;
    in.expansionValveValue = 3.0;
    in.compressorMode = 0;
    in.capacity_W = 10000.0;
    in.volumetricEfficiency[0] = 0.9;
    in.compressorEfficiency[0] = 0.7;
    in.catalogueSweptVolume_m3s = 0.002;
    in.ratingEvaporatingTemperature_K = 263.15;
    in.ratingCondensingTemperature_K = 313.15;
    in.ratingCapacity_W = 3000.0;
    in.ratingPowerInput_W = 1000.0;
    return in;
}

TEST(CaseInputCheck, ImpossibleInputsNameTheInputAndItsValue) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::string end = ", calculations can\xB4t be performed. Check input values.";
    struct Row {
        const char* what;
        std::function<void(CycleInputs&)> change;
        std::string text;  // empty: the case can be computed
    };
    const Row rows[] = {
        {"good case", [](CycleInputs&) {}, ""},
        {"evaporating at the condensing temperature", [](CycleInputs& c) { c.evaporatingTemperature_K = 313.15; },
         "Evaporation Temp. (313.15 K) is not below Condensation Temp. (313.15 K)" + end},
        {"evaporating above condensing", [](CycleInputs& c) { c.evaporatingTemperature_K = 320.5; },
         "Evaporation Temp. (320.5 K) is not below Condensation Temp. (313.15 K)" + end},
        {"infinite condensing temperature", [=](CycleInputs& c) { c.condensingTemperature_K = inf; },
         "Condensation Temp. is not a number (Infinity)" + end},
        {"NaN evaporator drop", [=](CycleInputs& c) { c.evaporatorPressureDrop_K = nan; },
         "Evaporator pressure drop is not a number (NaN)" + end},
        {"volumetric efficiency 0", [](CycleInputs& c) { c.volumetricEfficiency[0] = 0.0; },
         "Volumetric Eff. (0) is not above 0 and at most 1" + end},
        {"volumetric efficiency 1 is possible", [](CycleInputs& c) { c.volumetricEfficiency[0] = 1.0; }, ""},
        {"negative compressor efficiency", [](CycleInputs& c) { c.compressorEfficiency[0] = -0.5; },
         "Compressor Eff. (-0.5) is not above 0 and at most 1" + end},
        {"compressor efficiency above 1", [](CycleInputs& c) { c.compressorEfficiency[0] = 1.2; },
         "Compressor Eff. (1.2) is not above 0 and at most 1" + end},
        {"heat losses of 1", [](CycleInputs& c) { c.heatLosses = 1.0; },
         "Heat losses (1) is not at least 0 and below 1" + end},
        {"heat losses above 1", [](CycleInputs& c) { c.heatLosses = 1.5; },
         "Heat losses (1.5) is not at least 0 and below 1" + end},
        {"negative heat losses", [](CycleInputs& c) { c.heatLosses = -0.1; },
         "Heat losses (-0.1) is not at least 0 and below 1" + end},
        {"isentropic efficiency above 1",
         [](CycleInputs& c) { c.compressorEfficiency[0] = 0.9, c.heatLosses = 0.2; },
         "Isentropic Eff. (1.125 = Compressor Eff. 0.9 / (1 - Heat losses 0.2)) is above 1" + end},
        {"negative cooling capacity", [](CycleInputs& c) { c.capacity_W = -10000.0; },
         "Cooling capacity (-10000 W) is not positive" + end},
        {"negative heating capacity", [](CycleInputs& c) { c.compressorMode = 1, c.capacity_W = -5.0; },
         "Heating capacity (-5 W) is not positive" + end},
        {"negative swept volume", [](CycleInputs& c) { c.compressorMode = 2, c.sweptVolume_m3s = -0.004; },
         "Inlet Flowrate (-0.004 m3/s) is not positive" + end},
        {"catalogue power of 0", [](CycleInputs& c) { c.compressorMode = 3, c.ratingPowerInput_W = 0.0; },
         "Catalogue Power Input (0 W) is not positive" + end},
        {"catalogue conditions reversed",
         [](CycleInputs& c) { c.compressorMode = 3, c.ratingEvaporatingTemperature_K = 320.0; },
         "Catalogue Evaporation Temp. (320 K) is not below Catalogue Condensation Temp. (313.15 K)" + end},
        {"catalogue ignores the polynomial efficiencies",
         [](CycleInputs& c) { c.compressorMode = 3, c.compressorEfficiency[0] = 0.0; }, ""},
        {"negative subcooling puts the valve above condensing",
         [](CycleInputs& c) { c.expansionValveValue = -2.0; },
         "Expansion valve inlet Temperature (315.15 K) is above Condensation Temp. (313.15 K)" + end},
        {"valve temperature above condensing",
         [](CycleInputs& c) { c.expansionValveOption = 0, c.expansionValveValue = 320.0; },
         "Expansion valve inlet Temperature (320 K) is above Condensation Temp. (313.15 K)" + end},
        {"valve at the condensing temperature is possible",
         [](CycleInputs& c) { c.expansionValveOption = 0, c.expansionValveValue = 313.15; }, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CycleInputs in = goodCase();
        row.change(in);
        const auto text = ImpossibleCaseInput(in);
        if (row.text.empty())
            EXPECT_FALSE(text.has_value()) << *text;
        else
            EXPECT_EQ(text.value_or("(none)"), row.text);
    }
    // The efficiencies a catalogue rating gives are checked the same way.
    EXPECT_EQ(ImpossibleEfficiencies(1.3, 0.7, 0.0).value_or(""),
              "Volumetric Eff. (1.3) is not above 0 and at most 1" + end);
    EXPECT_FALSE(ImpossibleEfficiencies(0.8, 0.7, 0.1).has_value());
    EXPECT_FALSE(ImpossibleEfficiencies(1.08, 0.62, 0.05, true).has_value()) << "a catalogue's measured flow";
    EXPECT_EQ(ImpossibleEfficiencies(1.08, 1.1, 0.0, true).value_or(""),
              "Compressor Eff. (1.1) is not above 0 and at most 1" + end);
}

}  // namespace
}  // namespace auxiliary

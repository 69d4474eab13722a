#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "components/heat_exchanger.h"

namespace components {
namespace {

using Arrange = std::function<void(CHeatExchanger&)>;

void SetInteger(CHeatExchanger& hx, const char* key, int value) { hx.FindIntegerVariable(key)->value = value; }
void SetText(CHeatExchanger& hx, const char* key, const char* value) { hx.FindStringVariable(key)->value = value; }

std::vector<std::string> ActiveKeys(const CHeatExchanger& hx) {
    std::vector<framework::VariableEntry> active{{hx.GetNameVariable(), framework::kStringKind}};
    hx.GetActiveVariables(active);
    std::vector<std::string> keys;
    for (const framework::VariableEntry& entry : active)
        keys.push_back(entry.variable->key);
    return keys;
}

// Expected orders follow the labels of the exchanger's variable tables,
// compared byte by byte ("Sec. Fluid" before "Sec.Fluid", "Number of Tubes"
// before "Number of circuits").
TEST(HeatExchangerActiveTest, VariablesOfTypeAndOptionsInLabelOrder) {
    struct Row {
        const char* name;
        Arrange setup;
        std::vector<std::string> keys;
    };
    const auto water = [](CHeatExchanger& hx) { SetText(hx, "SecondaryFluid", "Water"); };
    const auto plates = [water](CHeatExchanger& hx) {
        water(hx);
        SetText(hx, "ExchangerType", "Plates");
    };
    const auto coil = [water](CHeatExchanger& hx) {
        water(hx);
        SetText(hx, "ExchangerType", "Coil");
    };
    const std::vector<std::string> plateKeys = {
        "SecFluidPressure",          "PlateHPCD",         "SecFluidInletTemperature",
        "SecFluidOutletTemperature", "PlatePP",           "PlatePD",
        "PlateHeatTransfRef",        "PlatePressDropRef", "PlatePressDropSec",
        "PlateHeatTransfSecFluid",   "PlateNumberPlates", "PlateVPCD"};
    const Row rows[] = {
        {"new exchanger",
         [](CHeatExchanger&) {},
         {"SecFluidPressure", "CTTemperature", "CTPressureDrop", "SecFluidHumidity", "SecFluidInletTemperature",
          "SecFluidOutletTemperature"}},
        {"water",
         water,
         {"SecFluidPressure", "CTTemperature", "CTPressureDrop", "SecFluidInletTemperature",
          "SecFluidOutletTemperature"}},
        {"evaporator",
         [](CHeatExchanger& hx) { SetInteger(hx, "Type", 1); },
         {"SecFluidPressure", "CTPressureDrop", "CTTemperature", "SecFluidHumidity", "SecFluidInletTemperature",
          "SecFluidOutletTemperature"}},
        {"flow rate given",
         [](CHeatExchanger& hx) { SetInteger(hx, "OutletFlow", 1); },
         {"SecFluidPressure", "CTTemperature", "CTPressureDrop", "SecFluidHumidity", "SecFluidInletTemperature",
          "SecFluidInletFlow"}},
        {"flow given by an unknown option",
         [](CHeatExchanger& hx) {
             SetInteger(hx, "OutletFlow", 1);
             SetText(hx, "SecFluidFlowInlet", "flowrate");
         },
         {"SecFluidPressure", "CTTemperature", "CTPressureDrop", "SecFluidHumidity", "SecFluidInletTemperature"}},
        {"face velocity and wet bulb",
         [](CHeatExchanger& hx) {
             SetInteger(hx, "OutletFlow", 2);
             SetText(hx, "SecFluidFlowInlet", "InletVeloc");
             SetInteger(hx, "InletAir", -1);
         },
         {"SecFluidPressure", "CTTemperature", "CTPressureDrop", "SecFluidInletTemperature",
          "SecFluidInletVelocity", "SecFluidWetBulbTemp"}},
        {"plates, no port", plates, plateKeys},
        {"plates, distributor flag 2",
         [plates](CHeatExchanger& hx) {
             plates(hx);
             SetInteger(hx, "PlateRefDist", 2);
         },
         plateKeys},
        {"plates, secondary outlet port",
         [plates](CHeatExchanger& hx) {
             plates(hx);
             SetInteger(hx, "PlateSecOutPort", 1);
         },
         {"SecFluidPressure", "PlateHPCD", "PlatePressureLoss", "SecFluidInletTemperature",
          "SecFluidOutletTemperature", "PlatePP", "PlatePD", "PlateHeatTransfRef", "PlatePressDropRef",
          "PlatePressDropSec", "PlateHeatTransfSecFluid", "PlateNumberPlates", "PlateVPCD"}},
        {"plates, distributor",
         [plates](CHeatExchanger& hx) {
             plates(hx);
             SetInteger(hx, "PlateRefDist", 1);
         },
         {"SecFluidPressure", "PlateRefDistDiameter", "PlateHPCD", "PlatePressureLoss", "SecFluidInletTemperature",
          "SecFluidOutletTemperature", "PlatePP", "PlatePD", "PlateHeatTransfRef", "PlatePressDropRef",
          "PlatePressDropSec", "PlateHeatTransfSecFluid", "PlateNumberPlates", "PlateVPCD"}},
        {"coil by density, no capillaries",
         [coil](CHeatExchanger& hx) {
             coil(hx);
             SetInteger(hx, "CoilFinP/D", 1);
         },
         {"SecFluidPressure", "CoilExchangerWidth", "CoilFinDensity", "CoilFinThickness",
          "SecFluidInletTemperature", "CoilLongitSpacing", "CoilNumberRows", "CoilNumberTubes", "CoilNumberCirc",
          "CoilOuterDiameter", "SecFluidOutletTemperature", "CoilHeatTransfRef", "CoilPressDropRef",
          "CoilPressDropSec", "CoilHeatTransfSec", "CoilThickness", "CoilTransSpacing"}},
        {"coil by pitch, capillaries",
         [coil](CHeatExchanger& hx) {
             coil(hx);
             SetInteger(hx, "CoilCapTubeCheck", 1);
         },
         {"SecFluidPressure",
          "CoilCapTubeDiameter",
          "CoilCapTubeLength",
          "CoilExchangerWidth",
          "CoilFinPitch",
          "CoilFinThickness",
          "SecFluidInletTemperature",
          "CoilLongitSpacing",
          "CoilNumberRows",
          "CoilNumberTubes",
          "CoilNumberCirc",
          "CoilOuterDiameter",
          "SecFluidOutletTemperature",
          "CoilIOPressLosses",
          "CoilHeatTransfRef",
          "CoilPressDropRef",
          "CoilPressDropSec",
          "CoilHeatTransfSec",
          "CoilThickness",
          "CoilTransSpacing"}},
        {"coil fin mode 2, capillary flag 2",
         [coil](CHeatExchanger& hx) {
             coil(hx);
             SetInteger(hx, "CoilFinP/D", 2);
             SetInteger(hx, "CoilCapTubeCheck", 2);
         },
         {"SecFluidPressure", "CoilExchangerWidth", "CoilFinThickness", "SecFluidInletTemperature",
          "CoilLongitSpacing", "CoilNumberRows", "CoilNumberTubes", "CoilNumberCirc", "CoilOuterDiameter",
          "SecFluidOutletTemperature", "CoilHeatTransfRef", "CoilPressDropRef", "CoilPressDropSec",
          "CoilHeatTransfSec", "CoilThickness", "CoilTransSpacing"}},
        {"total area",
         [water](CHeatExchanger& hx) {
             water(hx);
             SetText(hx, "ExchangerType", "TotArea");
         },
         {"SecFluidPressure", "TAEnhancementFactor", "TAPressureDrop", "TAHeatTransferArea",
          "SecFluidInletTemperature", "SecFluidOutletTemperature"}},
        {"type in lower case",
         [](CHeatExchanger& hx) { SetText(hx, "ExchangerType", "coil"); },
         {"SecFluidPressure", "SecFluidHumidity", "SecFluidInletTemperature", "SecFluidOutletTemperature"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CHeatExchanger hx("Condenser");
        row.setup(hx);
        const std::vector<std::string> first = ActiveKeys(hx);
        EXPECT_EQ(first, row.keys);
        EXPECT_EQ(ActiveKeys(hx), first) << "a second call";
    }
}

TEST(HeatExchangerActiveTest, ConstantTemperatureIsRelabelledForTheWorkingMode) {
    struct Row {
        const char* type;
        int mode;
        const char* label;
    };
    const Row rows[] = {
        {"ConstTemp", 0, "Condensation Temperature (Buble)"},
        {"ConstTemp", 1, "Evaporation Temperature (Dew)"},
        {"ConstTemp", -3, "Evaporation Temperature (Dew)"},
        {"Plates", 1, "Temperature"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.type) + " " + std::to_string(row.mode));
        CHeatExchanger hx("Condenser");
        SetText(hx, "ExchangerType", row.type);
        SetInteger(hx, "Type", row.mode);
        std::vector<framework::VariableEntry> active;
        hx.GetActiveVariables(active);
        EXPECT_EQ(hx.FindRealVariable("CTTemperature")->label, row.label);
    }
    // The label stays when the mode changes back until the next call.
    CHeatExchanger hx("Condenser");
    std::vector<framework::VariableEntry> active;
    SetInteger(hx, "Type", 1);
    hx.GetActiveVariables(active);
    SetInteger(hx, "Type", 0);
    EXPECT_EQ(hx.FindRealVariable("CTTemperature")->label, "Evaporation Temperature (Dew)");
}

}  // namespace
}  // namespace components

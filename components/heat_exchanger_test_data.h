#pragma once

// The exchanger's variable tables as published, transcribed for the tests.

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace components::testing {

constexpr double kMax = std::numeric_limits<double>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr std::nullopt_t kPlain = std::nullopt;

// One row of the exchanger's variable tables as published: a row without
// limits is a plain variable; exclusive names the refused bounds ("min",
// "min, max"); flags holds P (parametric), H (hidden from studies) and N
// (negative values may be typed).
template <typename T>
struct Row {
    const char* key;
    const char* label;
    int unit;
    T init;
    std::optional<T> min;
    std::optional<T> max;
    std::string exclusive;
    std::string flags;
};

struct TextRow {
    const char* key;
    const char* label;
    int unit;
    const char* init;
};

// Values of the exchanger's real-variable table.
inline const std::vector<Row<double>>& RealRows() {
    static const std::vector<Row<double>> rows = {
        {"SecFluidInletTemperature", "Inlet Temperature", 1, 299.816, -kMax, 411.63, "min, max", "P N"},
        {"SecFluidOutletTemperature", "Outlet Temperature", 1, 308.15, -kMax, 411.63, "min, max", "P N"},
        {"SecFluidPressure", "Atmospheric Pressure", 3, 101352.932, 50000, kMax, "min", "P"},
        {"SecFluidHumidity", "Inlet Relative Humidity", 16, 0.5, 0, 1, "min", "P"},
        {"SecFluidWetBulbTemp", "Wet-bulb Temp", 1, 293.15, 0, kMax, "min", "P N"},
        {"SecFluidInletFlow", "Sec. Fluid Inlet Flow Rate", 14, 1.388889, 0, 277.7778, "min", "P"},
        // At most what the air-side correlation covers.
        {"SecFluidInletVelocity", "Sec. Fluid Face Velocity", 9, 1, 0, 30, "min", "P"},
        {"SFFreezingTemperature", "Fixed Freezing Temperature", 1, 273.15, -kMax, kMax, "min", "P N"},
        {"SFConcentration", "Fixed Concentration", 16, 0, -kMax, kMax, "min", "P N"},
        {"CoilDravelFinnedLength", "Finned Length", 20, 0.86, 0.2032, 2.54, "", "P"},
        {"CoilDravelVertSpacing", "Vert. Spacing", 20, 0.0254, 0, 0.074, "", ""},
        {"CoilDravelHorzSpacing", "Horiz. Spacing", 20, 0.0254, 0, 0.074, "", ""},
        {"CoilDravelCoreHeight", "Core Height", 20, 0.001, kPlain, kPlain, "", ""},
        {"CoilDravelCoreDepth", "Core Depth", 20, 0.001, kPlain, kPlain, "", ""},
        {"CoilDravelFinThickness", "Thickness", 23, 0.0001143, kPlain, kPlain, "", ""},
        {"CoilDravelFinPitch", "Fin Pitch", 27, 0.00635, kPlain, kPlain, "", "P H"},
        {"CoilDravelThicknessTube", "Thickness Tube", 28, 0.0004064, kPlain, kPlain, "", ""},
        {"CoilDravelHeatTransferRef", "Refrigerant HTC EnhF", 36, 1, 0.3, 3, "", "P"},
        {"CoilDravelHeatTransferAir", "Air HTC EnhF", 36, 1, 0.3, 3, "", "P"},
        {"CoilDravelPresureDropRef", "Refrigerant PD EnhF", 36, 1, 0.3, 3, "", "P"},
        {"CoilDravelPressureDropAir", "Air PD EnhF", 36, 1, 0.3, 3, "", "P"},
        {"CorvexCoreDepthValue", "Core Depth (Value)", 41, 0.022, kPlain, kPlain, "", ""},
        {"CorvexFinnedLength", "Finned Length", 41, 0.5, 0, kMax, "min", "P"},
        {"CorvexFinPitch", "Fin Pitch", 27, 0.003175, kPlain, kPlain, "", "P H"},
        {"CorvexCoreWidth", "Core Width", 41, 0.1985, 0, kMax, "min", ""},
        {"CorvexCoreLength", "Core Lenght", 41, 0.552, 0, kMax, "min", ""},
        {"CorvexFinDepth", "Fin Depth", 41, 0.0215, 0, kMax, "min", ""},
        {"CorvexHeaderOD", "Header OD", 41, 0.023, 0, kMax, "min", ""},
        {"CorvexHeaderID", "Header ID", 41, 0.0195, 0, kMax, "min", ""},
        {"CorvexTubeMajor", "Tube Major", 41, 0.019, kPlain, kPlain, "", ""},
        {"CorvexHeatTransferRef", "Refrigerant HTC EnhF", 36, 1, 0.3, 3, "", "P"},
        {"CorvexHeatTransferAir", "Air HTC EnhF", 36, 1, 0.3, 3, "", "P"},
        {"CorvexPressureDropRef", "Refrigerant PD EnhF", 36, 1, 0.3, 3, "", "P"},
        {"CorvexPressureDropAir", "Air PD EnhF", 36, 1, 0.3, 3, "", "P"},
        {"TAHeatTransferArea", "Heat Transfer Area", 32, 1, kPlain, kPlain, "", "P"},
        {"TAPressureDrop", "Estimated Pressure Drop", 48, 0, kPlain, kPlain, "", "P N"},
        {"TAEnhancementFactor", "Enhancement Factor", 36, 1, 0.3, 3, "", "P"},
        {"TAHeatFluxXmin", "X min values", 34, 0, 0, 100000, "", ""},
        {"TAHeatFluxXmax", "X max values", 34, 100000, 0, 100000, "", ""},
        {"TAMassFlowXmin", "X min values", 33, 0, 0, 100, "", ""},
        {"TAMassFlowXmax", "X max values", 33, 100, 0, 100, "", ""},
        {"PlateHPCD", "HPCD", 22, 0.11, 0, 5, "min, max", "P"},
        {"PlateVPCD", "VPCD", 22, 0.44, 0, 10, "min, max", "P"},
        // No wider than a pipe.
        {"PlatePD", "Port Diameter(PD)", 20, 0.03, 0, 1, "min", "P"},
        {"PlatePP", "Plate Pitch(PP)", 20, 0.00235, 0, 0.025, "min, max", "P"},
        {"PlatePressureLoss", "I/O Press. Losses EnhF", 36, 1, 0.3, 3, "", "P"},
        {"PlateHeatTransfRef", "Refrigerant HTC EnhF", 36, 1, 0.3, 3, "", "P"},
        {"PlateHeatTransfSecFluid", "Sec.Fluid HTC EnhF", 36, 1, 0.3, 3, "", "P"},
        {"PlatePressDropRef", "Refrigerant PD EnhF", 36, 1, 0.3, 3, "", "P"},
        {"PlatePressDropSec", "Sec. Fluid PD EnhF", 36, 1, 0.3, 3, "", "P"},
        {"PlateRefInPortDiameter", "Inlet Port Diameter", 20, 0.03, 0, 1, "min", ""},
        {"PlateRefInPortEnh", "Inlet Port EnhF", 36, 1, 0.3, 3, "", ""},
        {"PlateRefOutPortDiameter", "Outlet Port Diameter", 20, 0.03, 0, 1, "min", ""},
        {"PlateRefOutPortEnh", "Outlet Port EnhF", 36, 1, 0.3, 3, "", ""},
        {"PlateRefDistDiameter", "Distributor Orifice Diameter", 20, 0.002, 0, kMax, "min", "P"},
        {"PlateRefDistEnh", "Distributor Orifice EnhF", 36, 1, 0.3, 3, "", ""},
        {"PlateSecInDiameter", "Inlet Secondary Port Diameter", 20, 0.03, 0, 1, "min", ""},
        {"PlateSecInEnhFac", "Inlet Secondary Port EnhF", 36, 1, 0.3, 3, "", ""},
        {"PlateSecOutDiameter", "Outlet Secondary Port Diameter", 20, 0.03, 0, 1, "", ""},
        {"PlateSecOutEnh", "Outlet Secondary Port EnhF", 36, 1, 0.3, 3, "", ""},
        {"CoilExchangerWidth", "Exchanger Width", 22, 0.86, 0, kMax, "min, max", "P"},
        {"CoilLongitSpacing", "Longit. Spacing(L)", 41, 0.022, 0, 75, "min, max", "P"},
        {"CoilTransSpacing", "Trans. Spacing(T)", 41, 0.0254, 0, 75, "min, max", "P"},
        {"CoilIOPressLosses", "Pressure Losses EnhF", 36, 1, 0.3, 3, "", "P"},
        {"CoilCapTubeLength", "Capillary Tube Length", 22, 1.1, 0, kMax, "", "P"},
        {"CoilCapTubeEnhFactor", "Capillary Tube Enhancement Factor", 36, 1, 0.3, 3, "", ""},
        {"CoilCapTubeDiameter", "Capillary Tube Diameter", 41, 0.006, 0, kMax, "min, max", "P"},
        {"CoilTubeMatThermCond", "Thermal Conductivity", 10, 339.2, 0, 1000, "min", ""},
        {"CoilTubeMatSupRugosity", "Superficial Rugosity", 20, 0.000001, 0, 0.1, "", ""},
        {"CoilFinMatThermCond", "Thermal Conductivity", 10, 173, 0, 1000, "min", ""},
        {"CoilFinMatSupRugosity", "Superficial Rugosity", 20, 0.000001, 0, 0.1, "", ""},
        // No wider than a pipe.
        {"CoilOuterDiameter", "Outer Diameter", 41, 0.0127, 0, 1, "min", "P"},
        {"CoilThickness", "Thickness", 41, 0.0008, 0, kMax, "min", "P"},
        {"CoilFinThickness", "Fin Thickness", 23, 0.0001, 0, kMax, "min", "P"},
        {"CoilFinPitch", "Fin Pitch", 45, 0.0021, 0, kMax, "min", "P"},
        {"CoilHiddenFinPitch", "Fin Pitch", 45, 0.0021, 0, kMax, "min", "P H"},
        {"CoilHeatTransfRef", "Refrigerant HTC EnhF", 36, 1, 0.3, 3, "", "P"},
        {"CoilHeatTransfSec", "Sec.Fluid HTC EnhF", 36, 1, 0.3, 3, "", "P"},
        {"CoilPressDropRef", "Refrigerant PD EnhF", 36, 1, 0.3, 3, "", "P"},
        {"CoilPressDropSec", "Sec. Fluid PD EnhF", 36, 1, 0.3, 3, "", "P"},
        {"CTTemperature", "Temperature", 1, 323.15, 213.15, 423.15, "", "P N"},
        {"CTPressureDrop", "Estimated Pressure Drop", 48, 0, 0, 15, "", "P"},
        {"HTCMonoLiquid", "Liquid", 29, 300, 0, kMax, "min", ""},
        {"HTCMonoVapor", "Vapour", 29, 300, 0, kMax, "min", ""},
        {"HTCBifLiquid", "Liquid", 29, 1000, 0, kMax, "min", ""},
        {"HTCSecLiquid", "Liquid", 29, 7000, 0, kMax, "min", ""},
        {"HTCSecVapor", "Wet", 29, 7000, 0, kMax, "min", ""},
        {"PDMonoLiquid", "Liquid", 59, 300, 0, kMax, "min", ""},
        {"PDMonoVapor", "Vapor", 59, 700, 0, kMax, "min", ""},
        {"PDBifLiquid", "Liquid", 59, 500, 0, kMax, "min", ""},
        {"PDSecLiquid", "Liquid", 59, 300, 0, kMax, "min", ""},
    };
    return rows;
}

// Values of the exchanger's integer-variable table.
inline const std::vector<Row<int>>& IntegerRows() {
    static const std::vector<Row<int>> rows = {
        {"StandardConditions", "Standard Conditions", 0, 0, kIntMin, kIntMax, "", ""},
        {"InletAir", "Inlet Air", 0, 0, kPlain, kPlain, "", ""},
        {"Type", "", 0, 0, kPlain, kPlain, "", ""},
        {"CoilDravelFlow", "", 0, 1, kPlain, kPlain, "", ""},
        {"SFTempConc", "", 0, -1, kPlain, kPlain, "", ""},
        {"OutletFlow", "", 0, 0, kPlain, kPlain, "", ""},
        {"CoilDravelNumberRows", "Number of Rows", 0, 3, 1, 6, "", "P"},
        {"CoilDravelNumberTubes", "Number of tubes per Row", 0, 38, 6, 42, "", "P"},
        {"CoilDravelNumberCirc", "Number of Circuits", 0, 6, 1, 21, "", "P"},
        {"CoilDravelInactiveTub", "Inactive Tubes", 0, 0, kPlain, kPlain, "", ""},
        {"CoilDravelSpacing", "Fin Spacing", 21, 12, 3, 24, "min, max", "P"},
        {"CoilDravelThicknessType", "Type Thickness Tube", 0, 0, 0, 1, "", ""},
        {"CorvexCoreDepth", "Core Depth(Selection)", 0, 0, kPlain, kPlain, "", ""},
        {"CorvexTubePortDesign", "Tube Port Design", 0, 0, kPlain, kPlain, "", ""},
        {"CorvexNumberTubes", "Number of Tubes", 0, 19, 19, 86, "", ""},
        {"CorvexFinSurface", "Fin Surface Type", 0, 0, kPlain, kPlain, "", ""},
        {"CorvexFinSpacing", "Fin Spacing", 21, 8, 8, 22, "", "P"},
        {"CorvexCircuitPass1", "Pass Per Circuit 1", 0, 19, kPlain, kPlain, "", ""},
        {"CorvexCircuitPass2", "Pass Per Circuit 2", 0, 0, kPlain, kPlain, "", ""},
        {"CorvexCircuitPass3", "Pass Per Circuit 3", 0, 0, kPlain, kPlain, "", ""},
        {"CorvexCircuitPass4", "Pass Per Circuit 4", 0, 0, kPlain, kPlain, "", ""},
        {"CorvexCircuitPass5", "Pass Per Circuit 5", 0, 0, kPlain, kPlain, "", ""},
        {"CorvexCircuitPass1Row1", "Pass Per Circuit 1", 0, 19, kPlain, kPlain, "", ""},
        {"CorvexCircuitPass2Row1", "Pass Per Circuit 2", 0, 0, kPlain, kPlain, "", ""},
        {"CorvexCircuitPass3Row1", "Pass Per Circuit 3", 0, 0, kPlain, kPlain, "", ""},
        {"CorvexNumberofPasses", "Number of Passes", 21, 1, 1, 5, "", ""},
        {"CorvexNumberofPassesRow1", "Number of Passes Row 1", 21, 1, 1, 3, "", ""},
        {"CorvexInOutConnections", "# of inlet Connections", 0, 1, 1, 4, "min, max", ""},
        {"CorvexRowsDeep", "# of Rows Deep", 0, 1, 1, 2, "", ""},
        {"CorvexHeaderOrientation", "Header Orientation", 0, 0, kPlain, kPlain, "", ""},
        {"TACorrelation", "", 0, 1, kPlain, kPlain, "", ""},
        {"TANPoints", "Number of points", 0, 3, 3, 10, "", ""},
        {"TANDegree", "Polynomial degree", 0, 0, 0, 9, "", ""},
        {"PlateNumberPlates", "Total number of plates", 0, 46, 3, 2000, "min, max", "P"},
        {"PlateRefInPort", "Port", 0, 0, kPlain, kPlain, "", ""},
        {"PlateRefDist", "Distributor Orifice", 0, 0, kPlain, kPlain, "", ""},
        {"PlateRefOutPort", "Port", 0, 0, kPlain, kPlain, "", ""},
        {"PlateSecInPort", "Port", 0, 0, kPlain, kPlain, "", ""},
        {"PlateSecOutPort", "Port", 0, 0, kPlain, kPlain, "", ""},
        {"PlateChannelTypeID", "Channel Type Index", 0, 2, kPlain, kPlain, "", ""},
        {"CoilNumberRows", "Number of Rows(R)", 0, 3, 0, kIntMax, "min, max", "P"},
        {"CoilNumberTubes", "Number of Tubes per Row(N)", 0, 38, 0, kIntMax, "min, max", "P"},
        {"CoilNumberCirc", "Number of circuits", 0, 6, 0, kIntMax, "min, max", "P"},
        {"CoilCapTubeCheck", "", 0, 0, 0, kIntMax, "min, max", ""},
        {"CoilInnerSurface", "Inner Surface", 0, 0, 0, kIntMax, "min, max", ""},
        {"CoilFinP/D", "Fin Pitch/Density", 0, 0, 0, kIntMax, "min, max", ""},
        {"CoilFinDensity", "Fin Density", 21, 10, 0, kIntMax, "min", "P"},
        {"CoilFinType", "Fin Type", 0, 1, 0, kIntMax, "min, max", ""},
        {"HTCMonoCorr", "HTC One-phase", 0, -1, kPlain, kPlain, "", ""},
        {"HTCBifCorr", "HTC Two-phase", 0, -1, kPlain, kPlain, "", ""},
        {"HTCSecCorr", "HTC Secondary fluid", 0, -1, kPlain, kPlain, "", ""},
        {"PDMonoCorr", "PD One-phase", 0, -1, kPlain, kPlain, "", ""},
        {"PDBifCorr", "PD Two-phase", 0, -1, kPlain, kPlain, "", ""},
        {"PDSecCorr", "PD Secondary fluid", 0, -1, kPlain, kPlain, "", ""},
    };
    return rows;
}

// Values of the exchanger's text-variable table; the tube part code is the
// one chosen for the 22 mm core with triangular ports.
inline const std::vector<TextRow>& TextRows() {
    static const std::vector<TextRow> rows = {
        {"ExchangerType", "", 0, "ConstTemp"},
        {"SecFluidFlowInlet", "", 0, "FlowRate"},
        {"SecondaryFluid", "", 0, "Air"},
        {"CoilDravelTubeMat", "", 0, "COPPER"},
        {"CoilDravelFinMat", "", 0, "ALUMINIUM"},
        {"CoilDravelSurface", "", 0, ""},
        {"CoilDravelPatternSelected", "Pattern", 0, "A"},
        {"CoilDravelOuterDiameter", "", 0, ""},
        {"CorvexInletConnDiamID", "Inlet Connection Diameter ID", 27, "1/4"},
        {"CorvexTubePart", "Tube Part Number", 0, "MC2201"},
        {"TAOptionCorrelation", "Chosse option", 0, "Constant"},
        {"CoilTubeMaterial", "Coil Tube Material", 0, "Copper"},
        {"CoilFinMaterial", "Coil Fin Material", 0, "Aluminium"},
    };
    return rows;
}

}  // namespace components::testing

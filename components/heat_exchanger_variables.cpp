#include <limits>
#include <optional>

#include "components/heat_exchanger.h"

namespace components {
namespace {

using framework::VariableFlags;

constexpr double kMax = std::numeric_limits<double>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

// Which bounds of a range are themselves refused.
enum Exclusive { kNeither, kMinOnly, kBoth };

// A range whose soft bounds equal its hard bounds, so a value outside it is
// always refused.
template <typename T>
struct Range {
    T min;
    T max;
    Exclusive exclusive;
};

// A row without a range defines a plain variable, one with a range a limited one.
constexpr std::nullopt_t kPlain = std::nullopt;

// Study and entry flags of a real variable: P parametric, H hidden from the
// studies' lists, N negative values may be typed.
enum RealFlags { kNoFlags, kP, kPN, kPH };

struct RealRow {
    const char* key;
    const char* label;
    int unit;
    double init;  // SI
    std::optional<Range<double>> range;
    RealFlags flags;
};

struct IntegerRow {
    const char* key;
    const char* label;
    int unit;
    int init;
    std::optional<Range<int>> range;
    bool parametric;
};

struct TextRow {
    const char* key;
    const char* label;
    int unit;
    const char* init;
};

// Unit kinds are the numbers of the unit-kind table: 1 temperature,
// 3 pressure, 9 velocity, 10 thermal conductivity, 14 volume flow,
// 16 fraction, 20/22/41 lengths, 21 count, 23 fin thickness, 27 fin pitch or
// connection size, 28 tube wall thickness, 29 heat transfer coefficient,
// 32 area, 33 mass flow, 34 heat flux, 36 factor, 45 small diameter (coil fin
// pitch), 48 temperature difference (pressure drops given as saturation
// temperature differences), 59 pressure-drop constant.
const RealRow kRealRows[] = {
    {"SecFluidInletTemperature", "Inlet Temperature", 1, 299.816, Range<double>{-kMax, 411.63, kBoth}, kPN},
    {"SecFluidOutletTemperature", "Outlet Temperature", 1, 308.15, Range<double>{-kMax, 411.63, kBoth}, kPN},
    {"SecFluidPressure", "Atmospheric Pressure", 3, 101352.932, Range<double>{50000.0, kMax, kMinOnly}, kP},
    {"SecFluidHumidity", "Inlet Relative Humidity", 16, 0.5, Range<double>{0.0, 1.0, kMinOnly}, kP},
    {"SecFluidWetBulbTemp", "Wet-bulb Temp", 1, 293.15, Range<double>{0.0, kMax, kMinOnly}, kPN},
    {"SecFluidInletFlow", "Sec. Fluid Inlet Flow Rate", 14, 1.388889, Range<double>{0.0, 277.7778, kMinOnly}, kP},
    // At most what the air-side correlation the catalogue offers for finned
    // coils covers (Wang, Chi & Chang 2000, plain fin-and-tube; its range as
    // Shah & Sekulic, Fundamentals of Heat Exchanger Design, 2003, sec.
    // 7.5.4.2, give it: collar-diameter Reynolds numbers 300 to 20000,
    // collar diameters 6.9 to 13.6 mm). 20000 at 6.9 mm is about 44 m/s of
    // air (1.5e-5 m2/s) between the tubes; with at most about 70 % of the
    // face free between tubes and fins, about 30 m/s at the face.
    {"SecFluidInletVelocity", "Sec. Fluid Face Velocity", 9, 1.0, Range<double>{0.0, 30.0, kMinOnly}, kP},
    {"SFFreezingTemperature", "Fixed Freezing Temperature", 1, 273.15, Range<double>{-kMax, kMax, kMinOnly}, kPN},
    {"SFConcentration", "Fixed Concentration", 16, 0.0, Range<double>{-kMax, kMax, kMinOnly}, kPN},
    {"CoilDravelFinnedLength", "Finned Length", 20, 0.86, Range<double>{0.2032, 2.54, kNeither}, kP},
    {"CoilDravelVertSpacing", "Vert. Spacing", 20, 0.0254, Range<double>{0.0, 0.074, kNeither}, kNoFlags},
    {"CoilDravelHorzSpacing", "Horiz. Spacing", 20, 0.0254, Range<double>{0.0, 0.074, kNeither}, kNoFlags},
    {"CoilDravelCoreHeight", "Core Height", 20, 0.001, kPlain, kNoFlags},
    {"CoilDravelCoreDepth", "Core Depth", 20, 0.001, kPlain, kNoFlags},
    {"CoilDravelFinThickness", "Thickness", 23, 0.0001143, kPlain, kNoFlags},
    {"CoilDravelFinPitch", "Fin Pitch", 27, 0.00635, kPlain, kPH},
    {"CoilDravelThicknessTube", "Thickness Tube", 28, 0.0004064, kPlain, kNoFlags},
    {"CoilDravelHeatTransferRef", "Refrigerant HTC EnhF", 36, 1.0, Range<double>{0.3, 3.0, kNeither}, kP},
    {"CoilDravelHeatTransferAir", "Air HTC EnhF", 36, 1.0, Range<double>{0.3, 3.0, kNeither}, kP},
    {"CoilDravelPresureDropRef", "Refrigerant PD EnhF", 36, 1.0, Range<double>{0.3, 3.0, kNeither}, kP},
    {"CoilDravelPressureDropAir", "Air PD EnhF", 36, 1.0, Range<double>{0.3, 3.0, kNeither}, kP},
    {"CorvexCoreDepthValue", "Core Depth (Value)", 41, 0.022, kPlain, kNoFlags},
    {"CorvexFinnedLength", "Finned Length", 41, 0.5, Range<double>{0.0, kMax, kMinOnly}, kP},
    {"CorvexFinPitch", "Fin Pitch", 27, 0.003175, kPlain, kPH},
    {"CorvexCoreWidth", "Core Width", 41, 0.1985, Range<double>{0.0, kMax, kMinOnly}, kNoFlags},
    {"CorvexCoreLength", "Core Lenght", 41, 0.552, Range<double>{0.0, kMax, kMinOnly}, kNoFlags},
    {"CorvexFinDepth", "Fin Depth", 41, 0.0215, Range<double>{0.0, kMax, kMinOnly}, kNoFlags},
    {"CorvexHeaderOD", "Header OD", 41, 0.023, Range<double>{0.0, kMax, kMinOnly}, kNoFlags},
    {"CorvexHeaderID", "Header ID", 41, 0.0195, Range<double>{0.0, kMax, kMinOnly}, kNoFlags},
    {"CorvexTubeMajor", "Tube Major", 41, 0.019, kPlain, kNoFlags},
    {"CorvexHeatTransferRef", "Refrigerant HTC EnhF", 36, 1.0, Range<double>{0.3, 3.0, kNeither}, kP},
    {"CorvexHeatTransferAir", "Air HTC EnhF", 36, 1.0, Range<double>{0.3, 3.0, kNeither}, kP},
    {"CorvexPressureDropRef", "Refrigerant PD EnhF", 36, 1.0, Range<double>{0.3, 3.0, kNeither}, kP},
    {"CorvexPressureDropAir", "Air PD EnhF", 36, 1.0, Range<double>{0.3, 3.0, kNeither}, kP},
    {"TAHeatTransferArea", "Heat Transfer Area", 32, 1.0, kPlain, kP},
    {"TAPressureDrop", "Estimated Pressure Drop", 48, 0.0, kPlain, kPN},
    {"TAEnhancementFactor", "Enhancement Factor", 36, 1.0, Range<double>{0.3, 3.0, kNeither}, kP},
    {"TAHeatFluxXmin", "X min values", 34, 0.0, Range<double>{0.0, 100000.0, kNeither}, kNoFlags},
    {"TAHeatFluxXmax", "X max values", 34, 100000.0, Range<double>{0.0, 100000.0, kNeither}, kNoFlags},
    {"TAMassFlowXmin", "X min values", 33, 0.0, Range<double>{0.0, 100.0, kNeither}, kNoFlags},
    {"TAMassFlowXmax", "X max values", 33, 100.0, Range<double>{0.0, 100.0, kNeither}, kNoFlags},
    {"PlateHPCD", "HPCD", 22, 0.11, Range<double>{0.0, kMax, kBoth}, kP},
    {"PlateVPCD", "VPCD", 22, 0.44, Range<double>{0.0, kMax, kBoth}, kP},
    // No port, as no pipe of the cycle, is wider than 1 m.
    {"PlatePD", "Port Diameter(PD)", 20, 0.03, Range<double>{0.0, 1.0, kMinOnly}, kP},
    {"PlatePP", "Plate Pitch(PP)", 20, 0.00235, Range<double>{0.0, kMax, kBoth}, kP},
    {"PlatePressureLoss", "I/O Press. Losses EnhF", 36, 1.0, Range<double>{0.3, 3.0, kNeither}, kP},
    {"PlateHeatTransfRef", "Refrigerant HTC EnhF", 36, 1.0, Range<double>{0.3, 3.0, kNeither}, kP},
    {"PlateHeatTransfSecFluid", "Sec.Fluid HTC EnhF", 36, 1.0, Range<double>{0.3, 3.0, kNeither}, kP},
    {"PlatePressDropRef", "Refrigerant PD EnhF", 36, 1.0, Range<double>{0.3, 3.0, kNeither}, kP},
    {"PlatePressDropSec", "Sec. Fluid PD EnhF", 36, 1.0, Range<double>{0.3, 3.0, kNeither}, kP},
    {"PlateRefInPortDiameter", "Inlet Port Diameter", 20, 0.03, Range<double>{0.0, kMax, kMinOnly}, kNoFlags},
    {"PlateRefInPortEnh", "Inlet Port EnhF", 36, 1.0, Range<double>{0.3, 3.0, kNeither}, kNoFlags},
    {"PlateRefOutPortDiameter", "Outlet Port Diameter", 20, 0.03, Range<double>{0.0, kMax, kMinOnly}, kNoFlags},
    {"PlateRefOutPortEnh", "Outlet Port EnhF", 36, 1.0, Range<double>{0.3, 3.0, kNeither}, kNoFlags},
    {"PlateRefDistDiameter", "Distributor Orifice Diameter", 20, 0.002, Range<double>{0.0, kMax, kMinOnly}, kP},
    {"PlateRefDistEnh", "Distributor Orifice EnhF", 36, 1.0, Range<double>{0.3, 3.0, kNeither}, kNoFlags},
    {"PlateSecInDiameter", "Inlet Secondary Port Diameter", 20, 0.03, Range<double>{0.0, kMax, kMinOnly}, kNoFlags},
    {"PlateSecInEnhFac", "Inlet Secondary Port EnhF", 36, 1.0, Range<double>{0.3, 3.0, kNeither}, kNoFlags},
    {"PlateSecOutDiameter", "Outlet Secondary Port Diameter", 20, 0.03, Range<double>{0.0, kMax, kNeither},
     kNoFlags},
    {"PlateSecOutEnh", "Outlet Secondary Port EnhF", 36, 1.0, Range<double>{0.3, 3.0, kNeither}, kNoFlags},
    {"CoilExchangerWidth", "Exchanger Width", 22, 0.86, Range<double>{0.0, kMax, kBoth}, kP},
    {"CoilLongitSpacing", "Longit. Spacing(L)", 41, 0.022, Range<double>{0.0, 75.0, kBoth}, kP},
    {"CoilTransSpacing", "Trans. Spacing(T)", 41, 0.0254, Range<double>{0.0, 75.0, kBoth}, kP},
    {"CoilIOPressLosses", "Pressure Losses EnhF", 36, 1.0, Range<double>{0.3, 3.0, kNeither}, kP},
    {"CoilCapTubeLength", "Capillary Tube Length", 22, 1.1, Range<double>{0.0, kMax, kNeither}, kP},
    {"CoilCapTubeEnhFactor", "Capillary Tube Enhancement Factor", 36, 1.0, Range<double>{0.3, 3.0, kNeither},
     kNoFlags},
    {"CoilCapTubeDiameter", "Capillary Tube Diameter", 41, 0.006, Range<double>{0.0, kMax, kBoth}, kP},
    {"CoilTubeMatThermCond", "Thermal Conductivity", 10, 339.2, Range<double>{0.0, 1000.0, kMinOnly}, kNoFlags},
    {"CoilTubeMatSupRugosity", "Superficial Rugosity", 20, 0.000001, Range<double>{0.0, 0.1, kNeither}, kNoFlags},
    {"CoilFinMatThermCond", "Thermal Conductivity", 10, 173.0, Range<double>{0.0, 1000.0, kMinOnly}, kNoFlags},
    {"CoilFinMatSupRugosity", "Superficial Rugosity", 20, 0.000001, Range<double>{0.0, 0.1, kNeither}, kNoFlags},
    // No tube, as no pipe of the cycle, is wider than 1 m.
    {"CoilOuterDiameter", "Outer Diameter", 41, 0.0127, Range<double>{0.0, 1.0, kMinOnly}, kP},
    {"CoilThickness", "Thickness", 41, 0.0008, Range<double>{0.0, kMax, kMinOnly}, kP},
    {"CoilFinThickness", "Fin Thickness", 23, 0.0001, Range<double>{0.0, kMax, kMinOnly}, kP},
    {"CoilFinPitch", "Fin Pitch", 45, 0.0021, Range<double>{0.0, kMax, kMinOnly}, kP},
    {"CoilHiddenFinPitch", "Fin Pitch", 45, 0.0021, Range<double>{0.0, kMax, kMinOnly}, kPH},
    {"CoilHeatTransfRef", "Refrigerant HTC EnhF", 36, 1.0, Range<double>{0.3, 3.0, kNeither}, kP},
    {"CoilHeatTransfSec", "Sec.Fluid HTC EnhF", 36, 1.0, Range<double>{0.3, 3.0, kNeither}, kP},
    {"CoilPressDropRef", "Refrigerant PD EnhF", 36, 1.0, Range<double>{0.3, 3.0, kNeither}, kP},
    {"CoilPressDropSec", "Sec. Fluid PD EnhF", 36, 1.0, Range<double>{0.3, 3.0, kNeither}, kP},
    {"CTTemperature", "Temperature", 1, 323.15, Range<double>{213.15, 423.15, kNeither}, kPN},
    {"CTPressureDrop", "Estimated Pressure Drop", 48, 0.0, Range<double>{0.0, 15.0, kNeither}, kP},
    {"HTCMonoLiquid", "Liquid", 29, 300.0, Range<double>{0.0, kMax, kMinOnly}, kNoFlags},
    {"HTCMonoVapor", "Vapour", 29, 300.0, Range<double>{0.0, kMax, kMinOnly}, kNoFlags},
    {"HTCBifLiquid", "Liquid", 29, 1000.0, Range<double>{0.0, kMax, kMinOnly}, kNoFlags},
    {"HTCSecLiquid", "Liquid", 29, 7000.0, Range<double>{0.0, kMax, kMinOnly}, kNoFlags},
    {"HTCSecVapor", "Wet", 29, 7000.0, Range<double>{0.0, kMax, kMinOnly}, kNoFlags},
    {"PDMonoLiquid", "Liquid", 59, 300.0, Range<double>{0.0, kMax, kMinOnly}, kNoFlags},
    {"PDMonoVapor", "Vapor", 59, 700.0, Range<double>{0.0, kMax, kMinOnly}, kNoFlags},
    {"PDBifLiquid", "Liquid", 59, 500.0, Range<double>{0.0, kMax, kMinOnly}, kNoFlags},
    {"PDSecLiquid", "Liquid", 59, 300.0, Range<double>{0.0, kMax, kMinOnly}, kNoFlags},
};

const IntegerRow kIntegerRows[] = {
    {"StandardConditions", "Standard Conditions", 0, 0, Range<int>{kIntMin, kIntMax, kNeither}, false},
    {"InletAir", "Inlet Air", 0, 0, kPlain, false},
    {"Type", "", 0, 0, kPlain, false},
    {"CoilDravelFlow", "", 0, 1, kPlain, false},
    {"SFTempConc", "", 0, -1, kPlain, false},
    {"OutletFlow", "", 0, 0, kPlain, false},
    {"CoilDravelNumberRows", "Number of Rows", 0, 3, Range<int>{1, 6, kNeither}, true},
    {"CoilDravelNumberTubes", "Number of tubes per Row", 0, 38, Range<int>{6, 42, kNeither}, true},
    {"CoilDravelNumberCirc", "Number of Circuits", 0, 6, Range<int>{1, 21, kNeither}, true},
    {"CoilDravelInactiveTub", "Inactive Tubes", 0, 0, kPlain, false},
    {"CoilDravelSpacing", "Fin Spacing", 21, 12, Range<int>{3, 24, kBoth}, true},
    {"CoilDravelThicknessType", "Type Thickness Tube", 0, 0, Range<int>{0, 1, kNeither}, false},
    {"CorvexCoreDepth", "Core Depth(Selection)", 0, 0, kPlain, false},
    {"CorvexTubePortDesign", "Tube Port Design", 0, 0, kPlain, false},
    {"CorvexNumberTubes", "Number of Tubes", 0, 19, Range<int>{19, 86, kNeither}, false},
    {"CorvexFinSurface", "Fin Surface Type", 0, 0, kPlain, false},
    {"CorvexFinSpacing", "Fin Spacing", 21, 8, Range<int>{8, 22, kNeither}, true},
    {"CorvexCircuitPass1", "Pass Per Circuit 1", 0, 19, kPlain, false},
    {"CorvexCircuitPass2", "Pass Per Circuit 2", 0, 0, kPlain, false},
    {"CorvexCircuitPass3", "Pass Per Circuit 3", 0, 0, kPlain, false},
    {"CorvexCircuitPass4", "Pass Per Circuit 4", 0, 0, kPlain, false},
    {"CorvexCircuitPass5", "Pass Per Circuit 5", 0, 0, kPlain, false},
    {"CorvexCircuitPass1Row1", "Pass Per Circuit 1", 0, 19, kPlain, false},
    {"CorvexCircuitPass2Row1", "Pass Per Circuit 2", 0, 0, kPlain, false},
    {"CorvexCircuitPass3Row1", "Pass Per Circuit 3", 0, 0, kPlain, false},
    {"CorvexNumberofPasses", "Number of Passes", 21, 1, Range<int>{1, 5, kNeither}, false},
    {"CorvexNumberofPassesRow1", "Number of Passes Row 1", 21, 1, Range<int>{1, 3, kNeither}, false},
    {"CorvexInOutConnections", "# of inlet Connections", 0, 1, Range<int>{1, 4, kBoth}, false},
    {"CorvexRowsDeep", "# of Rows Deep", 0, 1, Range<int>{1, 2, kNeither}, false},
    {"CorvexHeaderOrientation", "Header Orientation", 0, 0, kPlain, false},
    {"TACorrelation", "", 0, 1, kPlain, false},
    {"TANPoints", "Number of points", 0, 3, Range<int>{3, 10, kNeither}, false},
    {"TANDegree", "Polynomial degree", 0, 0, Range<int>{0, 9, kNeither}, false},
    {"PlateNumberPlates", "Total number of plates", 0, 46, Range<int>{3, kIntMax, kBoth}, true},
    {"PlateRefInPort", "Port", 0, 0, kPlain, false},
    {"PlateRefDist", "Distributor Orifice", 0, 0, kPlain, false},
    {"PlateRefOutPort", "Port", 0, 0, kPlain, false},
    {"PlateSecInPort", "Port", 0, 0, kPlain, false},
    {"PlateSecOutPort", "Port", 0, 0, kPlain, false},
    {"PlateChannelTypeID", "Channel Type Index", 0, 2, kPlain, false},
    {"CoilNumberRows", "Number of Rows(R)", 0, 3, Range<int>{0, kIntMax, kBoth}, true},
    {"CoilNumberTubes", "Number of Tubes per Row(N)", 0, 38, Range<int>{0, kIntMax, kBoth}, true},
    {"CoilNumberCirc", "Number of circuits", 0, 6, Range<int>{0, kIntMax, kBoth}, true},
    {"CoilCapTubeCheck", "", 0, 0, Range<int>{0, kIntMax, kBoth}, false},
    {"CoilInnerSurface", "Inner Surface", 0, 0, Range<int>{0, kIntMax, kBoth}, false},
    {"CoilFinP/D", "Fin Pitch/Density", 0, 0, Range<int>{0, kIntMax, kBoth}, false},
    {"CoilFinDensity", "Fin Density", 21, 10, Range<int>{0, kIntMax, kMinOnly}, true},
    {"CoilFinType", "Fin Type", 0, 1, Range<int>{0, kIntMax, kBoth}, false},
    {"HTCMonoCorr", "HTC One-phase", 0, -1, kPlain, false},
    {"HTCBifCorr", "HTC Two-phase", 0, -1, kPlain, false},
    {"HTCSecCorr", "HTC Secondary fluid", 0, -1, kPlain, false},
    {"PDMonoCorr", "PD One-phase", 0, -1, kPlain, false},
    {"PDBifCorr", "PD Two-phase", 0, -1, kPlain, false},
    {"PDSecCorr", "PD Secondary fluid", 0, -1, kPlain, false},
};

const TextRow kTextRows[] = {
    {"ExchangerType", "", 0, "ConstTemp"},
    {"SecFluidFlowInlet", "", 0, "FlowRate"},
    {"SecondaryFluid", "", 0, "Air"},
    {"CoilDravelTubeMat", "", 0, "COPPER"},
    {"CoilDravelFinMat", "", 0, "ALUMINIUM"},
    {"CoilDravelSurface", "", 0, ""},
    {"CoilDravelPatternSelected", "Pattern", 0, "A"},
    {"CoilDravelOuterDiameter", "", 0, ""},
    {"CorvexInletConnDiamID", "Inlet Connection Diameter ID", 27, "1/4"},
    {"CorvexTubePart", "Tube Part Number", 0, kTubePartCore22Triangular},
    {"TAOptionCorrelation", "Chosse option", 0, "Constant"},
    {"CoilTubeMaterial", "Coil Tube Material", 0, "Copper"},
    {"CoilFinMaterial", "Coil Fin Material", 0, "Aluminium"},
};

template <typename T>
framework::VariableLimits<T> LimitsOf(const Range<T>& range) {
    framework::VariableLimits<T> limits;
    limits.hardMin = range.min;
    limits.hardMax = range.max;
    limits.minExclusive = range.exclusive != kNeither;
    limits.maxExclusive = range.exclusive == kBoth;
    return limits;
}

VariableFlags FlagsOf(RealFlags flags) {
    return {.parametric = flags != kNoFlags, .hidden = flags == kPH, .decimals = true, .negative = flags == kPN};
}

}  // namespace

void CHeatExchanger::DefineRealVariables() {
    CComponent::DefineRealVariables();
    for (const RealRow& row : kRealRows) {
        framework::RealDefinition definition{
            .key = row.key, .label = row.label, .unit = row.unit, .init = row.init, .flags = FlagsOf(row.flags)};
        if (row.range) {
            definition.limits = LimitsOf(*row.range);
            DefineLimitedReal(definition);
        } else {
            DefineReal(definition);
        }
    }
}

void CHeatExchanger::DefineIntegerVariables() {
    CComponent::DefineIntegerVariables();
    for (const IntegerRow& row : kIntegerRows) {
        framework::IntegerDefinition definition{.key = row.key,
                                                .label = row.label,
                                                .unit = row.unit,
                                                .init = row.init,
                                                .flags = {.parametric = row.parametric}};
        if (row.range) {
            definition.limits = LimitsOf(*row.range);
            DefineLimitedInteger(definition);
        } else {
            DefineInteger(definition);
        }
    }
}

void CHeatExchanger::DefineStringVariables() {
    CComponent::DefineStringVariables();
    for (const TextRow& row : kTextRows)
        DefineText(
            {.key = row.key, .label = row.label, .unit = row.unit, .init = row.init, .flags = {.freeText = true}});
}

}  // namespace components

#include <limits>
#include <optional>

#include "auxiliary/shared/unit_kinds.h"
#include "components/heat_exchanger.h"

namespace components {
namespace {

using auxiliary::kUnitArea;
using auxiliary::kUnitCount;
using auxiliary::kUnitDimensionlessFactor;
using auxiliary::kUnitFinPitch;
using auxiliary::kUnitFinThickness;
using auxiliary::kUnitFraction;
using auxiliary::kUnitHeatFlux;
using auxiliary::kUnitHeatTransferCoefficient;
using auxiliary::kUnitLength;
using auxiliary::kUnitLongLength;
using auxiliary::kUnitMassFlowRate;
using auxiliary::kUnitNone;
using auxiliary::kUnitPressure;
using auxiliary::kUnitPressureDropConstant;
using auxiliary::kUnitSmallDiameter;
using auxiliary::kUnitSuperheat;
using auxiliary::kUnitTemperature;
using auxiliary::kUnitThermalConductivity;
using auxiliary::kUnitTubeDimension;
using auxiliary::kUnitTubeWallThickness;
using auxiliary::kUnitVelocity;
using auxiliary::kUnitVolumeFlowRate;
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

const RealRow kRealRows[] = {
    {"SecFluidInletTemperature", "Inlet Temperature", kUnitTemperature, 299.816,
     Range<double>{-kMax, 411.63, kBoth}, kPN},
    {"SecFluidOutletTemperature", "Outlet Temperature", kUnitTemperature, 308.15,
     Range<double>{-kMax, 411.63, kBoth}, kPN},
    {"SecFluidPressure", "Atmospheric Pressure", kUnitPressure, 101352.932, Range<double>{50000.0, kMax, kMinOnly},
     kP},
    {"SecFluidHumidity", "Inlet Relative Humidity", kUnitFraction, 0.5, Range<double>{0.0, 1.0, kMinOnly}, kP},
    {"SecFluidWetBulbTemp", "Wet-bulb Temp", kUnitTemperature, 293.15, Range<double>{0.0, kMax, kMinOnly}, kPN},
    {"SecFluidInletFlow", "Sec. Fluid Inlet Flow Rate", kUnitVolumeFlowRate, 1.388889,
     Range<double>{0.0, 277.7778, kMinOnly}, kP},
    // At most what the air-side correlation the catalogue offers for finned
    // coils covers (Wang, Chi & Chang 2000, plain fin-and-tube; its range as
    // Shah & Sekulic, Fundamentals of Heat Exchanger Design, 2003, sec.
    // 7.5.4.2, give it: collar-diameter Reynolds numbers 300 to 20000,
    // collar diameters 6.9 to 13.6 mm). 20000 at 6.9 mm is about 44 m/s of
    // air (1.5e-5 m2/s) between the tubes; with at most about 70 % of the
    // face free between tubes and fins, about 30 m/s at the face.
    {"SecFluidInletVelocity", "Sec. Fluid Face Velocity", kUnitVelocity, 1.0, Range<double>{0.0, 30.0, kMinOnly},
     kP},
    {"SFFreezingTemperature", "Fixed Freezing Temperature", kUnitTemperature, 273.15,
     Range<double>{-kMax, kMax, kMinOnly}, kPN},
    {"SFConcentration", "Fixed Concentration", kUnitFraction, 0.0, Range<double>{-kMax, kMax, kMinOnly}, kPN},
    {"CoilDravelFinnedLength", "Finned Length", kUnitLength, 0.86, Range<double>{0.2032, 2.54, kNeither}, kP},
    {"CoilDravelVertSpacing", "Vert. Spacing", kUnitLength, 0.0254, Range<double>{0.0, 0.074, kNeither}, kNoFlags},
    {"CoilDravelHorzSpacing", "Horiz. Spacing", kUnitLength, 0.0254, Range<double>{0.0, 0.074, kNeither}, kNoFlags},
    {"CoilDravelCoreHeight", "Core Height", kUnitLength, 0.001, kPlain, kNoFlags},
    {"CoilDravelCoreDepth", "Core Depth", kUnitLength, 0.001, kPlain, kNoFlags},
    {"CoilDravelFinThickness", "Thickness", kUnitFinThickness, 0.0001143, kPlain, kNoFlags},
    {"CoilDravelFinPitch", "Fin Pitch", kUnitFinPitch, 0.00635, kPlain, kPH},
    {"CoilDravelThicknessTube", "Thickness Tube", kUnitTubeWallThickness, 0.0004064, kPlain, kNoFlags},
    {"CoilDravelHeatTransferRef", "Refrigerant HTC EnhF", kUnitDimensionlessFactor, 1.0,
     Range<double>{0.3, 3.0, kNeither}, kP},
    {"CoilDravelHeatTransferAir", "Air HTC EnhF", kUnitDimensionlessFactor, 1.0, Range<double>{0.3, 3.0, kNeither},
     kP},
    {"CoilDravelPresureDropRef", "Refrigerant PD EnhF", kUnitDimensionlessFactor, 1.0,
     Range<double>{0.3, 3.0, kNeither}, kP},
    {"CoilDravelPressureDropAir", "Air PD EnhF", kUnitDimensionlessFactor, 1.0, Range<double>{0.3, 3.0, kNeither},
     kP},
    {"CorvexCoreDepthValue", "Core Depth (Value)", kUnitTubeDimension, 0.022, kPlain, kNoFlags},
    {"CorvexFinnedLength", "Finned Length", kUnitTubeDimension, 0.5, Range<double>{0.0, kMax, kMinOnly}, kP},
    {"CorvexFinPitch", "Fin Pitch", kUnitFinPitch, 0.003175, kPlain, kPH},
    {"CorvexCoreWidth", "Core Width", kUnitTubeDimension, 0.1985, Range<double>{0.0, kMax, kMinOnly}, kNoFlags},
    {"CorvexCoreLength", "Core Lenght", kUnitTubeDimension, 0.552, Range<double>{0.0, kMax, kMinOnly}, kNoFlags},
    {"CorvexFinDepth", "Fin Depth", kUnitTubeDimension, 0.0215, Range<double>{0.0, kMax, kMinOnly}, kNoFlags},
    {"CorvexHeaderOD", "Header OD", kUnitTubeDimension, 0.023, Range<double>{0.0, kMax, kMinOnly}, kNoFlags},
    {"CorvexHeaderID", "Header ID", kUnitTubeDimension, 0.0195, Range<double>{0.0, kMax, kMinOnly}, kNoFlags},
    {"CorvexTubeMajor", "Tube Major", kUnitTubeDimension, 0.019, kPlain, kNoFlags},
    {"CorvexHeatTransferRef", "Refrigerant HTC EnhF", kUnitDimensionlessFactor, 1.0,
     Range<double>{0.3, 3.0, kNeither}, kP},
    {"CorvexHeatTransferAir", "Air HTC EnhF", kUnitDimensionlessFactor, 1.0, Range<double>{0.3, 3.0, kNeither}, kP},
    {"CorvexPressureDropRef", "Refrigerant PD EnhF", kUnitDimensionlessFactor, 1.0,
     Range<double>{0.3, 3.0, kNeither}, kP},
    {"CorvexPressureDropAir", "Air PD EnhF", kUnitDimensionlessFactor, 1.0, Range<double>{0.3, 3.0, kNeither}, kP},
    {"TAHeatTransferArea", "Heat Transfer Area", kUnitArea, 1.0, kPlain, kP},
    {"TAPressureDrop", "Estimated Pressure Drop", kUnitSuperheat, 0.0, kPlain, kPN},
    {"TAEnhancementFactor", "Enhancement Factor", kUnitDimensionlessFactor, 1.0, Range<double>{0.3, 3.0, kNeither},
     kP},
    {"TAHeatFluxXmin", "X min values", kUnitHeatFlux, 0.0, Range<double>{0.0, 100000.0, kNeither}, kNoFlags},
    {"TAHeatFluxXmax", "X max values", kUnitHeatFlux, 100000.0, Range<double>{0.0, 100000.0, kNeither}, kNoFlags},
    {"TAMassFlowXmin", "X min values", kUnitMassFlowRate, 0.0, Range<double>{0.0, 100.0, kNeither}, kNoFlags},
    {"TAMassFlowXmax", "X max values", kUnitMassFlowRate, 100.0, Range<double>{0.0, 100.0, kNeither}, kNoFlags},
    // The port centres lie within the plate, and the largest plates made are
    // about 1.1 m wide and 4.3 m long (Kakac & Liu, Heat Exchangers:
    // Selection, Rating and Thermal Design, 2nd ed., 2002, ch. 10): below
    // 5 m across and 10 m along the plate refuses none of them.
    {"PlateHPCD", "HPCD", kUnitLongLength, 0.11, Range<double>{0.0, 5.0, kBoth}, kP},
    {"PlateVPCD", "VPCD", kUnitLongLength, 0.44, Range<double>{0.0, 10.0, kBoth}, kP},
    // No port, as no pipe of the cycle, is wider than 1 m.
    {"PlatePD", "Port Diameter(PD)", kUnitLength, 0.03, Range<double>{0.0, 1.0, kMinOnly}, kP},
    // Plates 0.5 to 1.2 mm thick with gaps of 1.5 to 5 mm between them (the
    // same source), a pitch of at most about 6 mm; below 25 mm leaves room
    // for the wide-gap plates made for liquids that carry fibres.
    {"PlatePP", "Plate Pitch(PP)", kUnitLength, 0.00235, Range<double>{0.0, 0.025, kBoth}, kP},
    {"PlatePressureLoss", "I/O Press. Losses EnhF", kUnitDimensionlessFactor, 1.0,
     Range<double>{0.3, 3.0, kNeither}, kP},
    {"PlateHeatTransfRef", "Refrigerant HTC EnhF", kUnitDimensionlessFactor, 1.0, Range<double>{0.3, 3.0, kNeither},
     kP},
    {"PlateHeatTransfSecFluid", "Sec.Fluid HTC EnhF", kUnitDimensionlessFactor, 1.0,
     Range<double>{0.3, 3.0, kNeither}, kP},
    {"PlatePressDropRef", "Refrigerant PD EnhF", kUnitDimensionlessFactor, 1.0, Range<double>{0.3, 3.0, kNeither},
     kP},
    {"PlatePressDropSec", "Sec. Fluid PD EnhF", kUnitDimensionlessFactor, 1.0, Range<double>{0.3, 3.0, kNeither},
     kP},
    // The ports whose losses are counted (refrigerant and secondary fluid,
    // inlet and outlet) are the plate's own: at most 1 m, as PD.
    {"PlateRefInPortDiameter", "Inlet Port Diameter", kUnitLength, 0.03, Range<double>{0.0, 1.0, kMinOnly},
     kNoFlags},
    {"PlateRefInPortEnh", "Inlet Port EnhF", kUnitDimensionlessFactor, 1.0, Range<double>{0.3, 3.0, kNeither},
     kNoFlags},
    {"PlateRefOutPortDiameter", "Outlet Port Diameter", kUnitLength, 0.03, Range<double>{0.0, 1.0, kMinOnly},
     kNoFlags},
    {"PlateRefOutPortEnh", "Outlet Port EnhF", kUnitDimensionlessFactor, 1.0, Range<double>{0.3, 3.0, kNeither},
     kNoFlags},
    {"PlateRefDistDiameter", "Distributor Orifice Diameter", kUnitLength, 0.002, Range<double>{0.0, kMax, kMinOnly},
     kP},
    {"PlateRefDistEnh", "Distributor Orifice EnhF", kUnitDimensionlessFactor, 1.0,
     Range<double>{0.3, 3.0, kNeither}, kNoFlags},
    {"PlateSecInDiameter", "Inlet Secondary Port Diameter", kUnitLength, 0.03, Range<double>{0.0, 1.0, kMinOnly},
     kNoFlags},
    {"PlateSecInEnhFac", "Inlet Secondary Port EnhF", kUnitDimensionlessFactor, 1.0,
     Range<double>{0.3, 3.0, kNeither}, kNoFlags},
    {"PlateSecOutDiameter", "Outlet Secondary Port Diameter", kUnitLength, 0.03, Range<double>{0.0, 1.0, kNeither},
     kNoFlags},
    {"PlateSecOutEnh", "Outlet Secondary Port EnhF", kUnitDimensionlessFactor, 1.0,
     Range<double>{0.3, 3.0, kNeither}, kNoFlags},
    {"CoilExchangerWidth", "Exchanger Width", kUnitLongLength, 0.86, Range<double>{0.0, kMax, kBoth}, kP},
    {"CoilLongitSpacing", "Longit. Spacing(L)", kUnitTubeDimension, 0.022, Range<double>{0.0, 75.0, kBoth}, kP},
    {"CoilTransSpacing", "Trans. Spacing(T)", kUnitTubeDimension, 0.0254, Range<double>{0.0, 75.0, kBoth}, kP},
    {"CoilIOPressLosses", "Pressure Losses EnhF", kUnitDimensionlessFactor, 1.0, Range<double>{0.3, 3.0, kNeither},
     kP},
    {"CoilCapTubeLength", "Capillary Tube Length", kUnitLongLength, 1.1, Range<double>{0.0, kMax, kNeither}, kP},
    {"CoilCapTubeEnhFactor", "Capillary Tube Enhancement Factor", kUnitDimensionlessFactor, 1.0,
     Range<double>{0.3, 3.0, kNeither}, kNoFlags},
    {"CoilCapTubeDiameter", "Capillary Tube Diameter", kUnitTubeDimension, 0.006, Range<double>{0.0, kMax, kBoth},
     kP},
    {"CoilTubeMatThermCond", "Thermal Conductivity", kUnitThermalConductivity, 339.2,
     Range<double>{0.0, 1000.0, kMinOnly}, kNoFlags},
    {"CoilTubeMatSupRugosity", "Superficial Rugosity", kUnitLength, 0.000001, Range<double>{0.0, 0.1, kNeither},
     kNoFlags},
    {"CoilFinMatThermCond", "Thermal Conductivity", kUnitThermalConductivity, 173.0,
     Range<double>{0.0, 1000.0, kMinOnly}, kNoFlags},
    {"CoilFinMatSupRugosity", "Superficial Rugosity", kUnitLength, 0.000001, Range<double>{0.0, 0.1, kNeither},
     kNoFlags},
    // No tube, as no pipe of the cycle, is wider than 1 m.
    {"CoilOuterDiameter", "Outer Diameter", kUnitTubeDimension, 0.0127, Range<double>{0.0, 1.0, kMinOnly}, kP},
    {"CoilThickness", "Thickness", kUnitTubeDimension, 0.0008, Range<double>{0.0, kMax, kMinOnly}, kP},
    {"CoilFinThickness", "Fin Thickness", kUnitFinThickness, 0.0001, Range<double>{0.0, kMax, kMinOnly}, kP},
    {"CoilFinPitch", "Fin Pitch", kUnitSmallDiameter, 0.0021, Range<double>{0.0, kMax, kMinOnly}, kP},
    {"CoilHiddenFinPitch", "Fin Pitch", kUnitSmallDiameter, 0.0021, Range<double>{0.0, kMax, kMinOnly}, kPH},
    {"CoilHeatTransfRef", "Refrigerant HTC EnhF", kUnitDimensionlessFactor, 1.0, Range<double>{0.3, 3.0, kNeither},
     kP},
    {"CoilHeatTransfSec", "Sec.Fluid HTC EnhF", kUnitDimensionlessFactor, 1.0, Range<double>{0.3, 3.0, kNeither},
     kP},
    {"CoilPressDropRef", "Refrigerant PD EnhF", kUnitDimensionlessFactor, 1.0, Range<double>{0.3, 3.0, kNeither},
     kP},
    {"CoilPressDropSec", "Sec. Fluid PD EnhF", kUnitDimensionlessFactor, 1.0, Range<double>{0.3, 3.0, kNeither},
     kP},
    {"CTTemperature", "Temperature", kUnitTemperature, 323.15, Range<double>{213.15, 423.15, kNeither}, kPN},
    {"CTPressureDrop", "Estimated Pressure Drop", kUnitSuperheat, 0.0, Range<double>{0.0, 15.0, kNeither}, kP},
    {"HTCMonoLiquid", "Liquid", kUnitHeatTransferCoefficient, 300.0, Range<double>{0.0, kMax, kMinOnly}, kNoFlags},
    {"HTCMonoVapor", "Vapour", kUnitHeatTransferCoefficient, 300.0, Range<double>{0.0, kMax, kMinOnly}, kNoFlags},
    {"HTCBifLiquid", "Liquid", kUnitHeatTransferCoefficient, 1000.0, Range<double>{0.0, kMax, kMinOnly}, kNoFlags},
    {"HTCSecLiquid", "Liquid", kUnitHeatTransferCoefficient, 7000.0, Range<double>{0.0, kMax, kMinOnly}, kNoFlags},
    {"HTCSecVapor", "Wet", kUnitHeatTransferCoefficient, 7000.0, Range<double>{0.0, kMax, kMinOnly}, kNoFlags},
    {"PDMonoLiquid", "Liquid", kUnitPressureDropConstant, 300.0, Range<double>{0.0, kMax, kMinOnly}, kNoFlags},
    {"PDMonoVapor", "Vapor", kUnitPressureDropConstant, 700.0, Range<double>{0.0, kMax, kMinOnly}, kNoFlags},
    {"PDBifLiquid", "Liquid", kUnitPressureDropConstant, 500.0, Range<double>{0.0, kMax, kMinOnly}, kNoFlags},
    {"PDSecLiquid", "Liquid", kUnitPressureDropConstant, 300.0, Range<double>{0.0, kMax, kMinOnly}, kNoFlags},
};

const IntegerRow kIntegerRows[] = {
    {"StandardConditions", "Standard Conditions", kUnitNone, 0, Range<int>{kIntMin, kIntMax, kNeither}, false},
    {"InletAir", "Inlet Air", kUnitNone, 0, kPlain, false},
    {"Type", "", kUnitNone, 0, kPlain, false},
    {"CoilDravelFlow", "", kUnitNone, 1, kPlain, false},
    {"SFTempConc", "", kUnitNone, -1, kPlain, false},
    {"OutletFlow", "", kUnitNone, 0, kPlain, false},
    {"CoilDravelNumberRows", "Number of Rows", kUnitNone, 3, Range<int>{1, 6, kNeither}, true},
    {"CoilDravelNumberTubes", "Number of tubes per Row", kUnitNone, 38, Range<int>{6, 42, kNeither}, true},
    {"CoilDravelNumberCirc", "Number of Circuits", kUnitNone, 6, Range<int>{1, 21, kNeither}, true},
    {"CoilDravelInactiveTub", "Inactive Tubes", kUnitNone, 0, kPlain, false},
    {"CoilDravelSpacing", "Fin Spacing", kUnitCount, 12, Range<int>{3, 24, kBoth}, true},
    {"CoilDravelThicknessType", "Type Thickness Tube", kUnitNone, 0, Range<int>{0, 1, kNeither}, false},
    {"CorvexCoreDepth", "Core Depth(Selection)", kUnitNone, 0, kPlain, false},
    {"CorvexTubePortDesign", "Tube Port Design", kUnitNone, 0, kPlain, false},
    {"CorvexNumberTubes", "Number of Tubes", kUnitNone, 19, Range<int>{19, 86, kNeither}, false},
    {"CorvexFinSurface", "Fin Surface Type", kUnitNone, 0, kPlain, false},
    {"CorvexFinSpacing", "Fin Spacing", kUnitCount, 8, Range<int>{8, 22, kNeither}, true},
    {"CorvexCircuitPass1", "Pass Per Circuit 1", kUnitNone, 19, kPlain, false},
    {"CorvexCircuitPass2", "Pass Per Circuit 2", kUnitNone, 0, kPlain, false},
    {"CorvexCircuitPass3", "Pass Per Circuit 3", kUnitNone, 0, kPlain, false},
    {"CorvexCircuitPass4", "Pass Per Circuit 4", kUnitNone, 0, kPlain, false},
    {"CorvexCircuitPass5", "Pass Per Circuit 5", kUnitNone, 0, kPlain, false},
    {"CorvexCircuitPass1Row1", "Pass Per Circuit 1", kUnitNone, 19, kPlain, false},
    {"CorvexCircuitPass2Row1", "Pass Per Circuit 2", kUnitNone, 0, kPlain, false},
    {"CorvexCircuitPass3Row1", "Pass Per Circuit 3", kUnitNone, 0, kPlain, false},
    {"CorvexNumberofPasses", "Number of Passes", kUnitCount, 1, Range<int>{1, 5, kNeither}, false},
    {"CorvexNumberofPassesRow1", "Number of Passes Row 1", kUnitCount, 1, Range<int>{1, 3, kNeither}, false},
    {"CorvexInOutConnections", "# of inlet Connections", kUnitNone, 1, Range<int>{1, 4, kBoth}, false},
    {"CorvexRowsDeep", "# of Rows Deep", kUnitNone, 1, Range<int>{1, 2, kNeither}, false},
    {"CorvexHeaderOrientation", "Header Orientation", kUnitNone, 0, kPlain, false},
    {"TACorrelation", "", kUnitNone, 1, kPlain, false},
    {"TANPoints", "Number of points", kUnitNone, 3, Range<int>{3, 10, kNeither}, false},
    {"TANDegree", "Polynomial degree", kUnitNone, 0, Range<int>{0, 9, kNeither}, false},
    // A unit holds at most about 700 plates (Kakac & Liu, Heat Exchangers:
    // Selection, Rating and Thermal Design, 2nd ed., 2002, Table 10.1), a
    // brazed pack fewer: below 2000 refuses none.
    {"PlateNumberPlates", "Total number of plates", kUnitNone, 46, Range<int>{3, 2000, kBoth}, true},
    {"PlateRefInPort", "Port", kUnitNone, 0, kPlain, false},
    {"PlateRefDist", "Distributor Orifice", kUnitNone, 0, kPlain, false},
    {"PlateRefOutPort", "Port", kUnitNone, 0, kPlain, false},
    {"PlateSecInPort", "Port", kUnitNone, 0, kPlain, false},
    {"PlateSecOutPort", "Port", kUnitNone, 0, kPlain, false},
    {"PlateChannelTypeID", "Channel Type Index", kUnitNone, 2, kPlain, false},
    {"CoilNumberRows", "Number of Rows(R)", kUnitNone, 3, Range<int>{0, kIntMax, kBoth}, true},
    {"CoilNumberTubes", "Number of Tubes per Row(N)", kUnitNone, 38, Range<int>{0, kIntMax, kBoth}, true},
    {"CoilNumberCirc", "Number of circuits", kUnitNone, 6, Range<int>{0, kIntMax, kBoth}, true},
    {"CoilCapTubeCheck", "", kUnitNone, 0, Range<int>{0, kIntMax, kBoth}, false},
    {"CoilInnerSurface", "Inner Surface", kUnitNone, 0, Range<int>{0, kIntMax, kBoth}, false},
    {"CoilFinP/D", "Fin Pitch/Density", kUnitNone, 0, Range<int>{0, kIntMax, kBoth}, false},
    {"CoilFinDensity", "Fin Density", kUnitCount, 10, Range<int>{0, kIntMax, kMinOnly}, true},
    {"CoilFinType", "Fin Type", kUnitNone, 1, Range<int>{0, kIntMax, kBoth}, false},
    {"HTCMonoCorr", "HTC One-phase", kUnitNone, -1, kPlain, false},
    {"HTCBifCorr", "HTC Two-phase", kUnitNone, -1, kPlain, false},
    {"HTCSecCorr", "HTC Secondary fluid", kUnitNone, -1, kPlain, false},
    {"PDMonoCorr", "PD One-phase", kUnitNone, -1, kPlain, false},
    {"PDBifCorr", "PD Two-phase", kUnitNone, -1, kPlain, false},
    {"PDSecCorr", "PD Secondary fluid", kUnitNone, -1, kPlain, false},
};

const TextRow kTextRows[] = {
    {"ExchangerType", "", kUnitNone, "ConstTemp"},
    {"SecFluidFlowInlet", "", kUnitNone, "FlowRate"},
    {"SecondaryFluid", "", kUnitNone, "Air"},
    {"CoilDravelTubeMat", "", kUnitNone, "COPPER"},
    {"CoilDravelFinMat", "", kUnitNone, "ALUMINIUM"},
    {"CoilDravelSurface", "", kUnitNone, ""},
    {"CoilDravelPatternSelected", "Pattern", kUnitNone, "A"},
    {"CoilDravelOuterDiameter", "", kUnitNone, ""},
    {"CorvexInletConnDiamID", "Inlet Connection Diameter ID", kUnitFinPitch, "1/4"},
    {"CorvexTubePart", "Tube Part Number", kUnitNone, kTubePartCore22Triangular},
    {"TAOptionCorrelation", "Chosse option", kUnitNone, "Constant"},
    {"CoilTubeMaterial", "Coil Tube Material", kUnitNone, "Copper"},
    {"CoilFinMaterial", "Coil Fin Material", kUnitNone, "Aluminium"},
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

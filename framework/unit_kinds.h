#pragma once

// The unit kinds that variables carry: indexes into the rows of every unit
// system (conf/UnitSystem.bin, written from framework/data/unit_systems.txt).
// Several kinds share one SI unit and differ only in the display unit and
// decimals the file gives them, so each variable keeps the kind its
// definition names. Values are SI; the comment names the SI unit.

namespace framework {

inline constexpr int kUnitNone = 0;
inline constexpr int kUnitTemperature = 1;            // K
inline constexpr int kUnitTemperatureDifference = 2;  // K
inline constexpr int kUnitPressure = 3;               // Pa
inline constexpr int kUnitMolarMass = 4;              // kg/kmol
inline constexpr int kUnitAcentricFactor = 6;         // dimensionless
inline constexpr int kUnitVelocity = 9;               // m/s
inline constexpr int kUnitThermalConductivity = 10;   // W/(m K)
inline constexpr int kUnitDensity = 11;               // kg/m3
inline constexpr int kUnitHeatFlowRate = 13;          // W: capacities
inline constexpr int kUnitVolumeFlowRate = 14;        // m3/s
inline constexpr int kUnitRotationalSpeed = 15;       // 1/s
inline constexpr int kUnitFraction = 16;              // 0 .. 1
inline constexpr int kUnitSmallVolume = 17;           // m3
inline constexpr int kUnitVolume = 18;                // m3
inline constexpr int kUnitMass = 19;                  // kg
inline constexpr int kUnitLength = 20;                // m: diameters, spacings, thicknesses
inline constexpr int kUnitLongLength = 22;            // m: tube and section lengths, heights
inline constexpr int kUnitFinThickness = 23;          // m
inline constexpr int kUnitTubeWallThickness = 28;     // m
inline constexpr int kUnitThermalConductance = 31;    // W/K
inline constexpr int kUnitMassFlowRate = 33;          // kg/s
inline constexpr int kUnitDimensionlessFactor = 36;   // enhancement factors, pressure ratios
inline constexpr int kUnitTubeDimension = 41;         // m: tube diameters and walls, tube spacings
inline constexpr int kUnitPressureDifference = 42;    // Pa
inline constexpr int kUnitSurfaceRoughness = 44;      // m
inline constexpr int kUnitSmallDiameter = 45;         // m
inline constexpr int kUnitShortLength = 46;           // m
inline constexpr int kUnitSuperheat = 48;             // K: superheat, subcooling, glides, drops in K
inline constexpr int kUnitMapCoefficients = 49;       // compressor map coefficients
inline constexpr int kUnitPower = 50;                 // W: power inputs
inline constexpr int kUnitCapillaryLength = 54;       // m
inline constexpr int kUnitInternalLeakage = 60;       // four-way valve leakage
inline constexpr int kUnitKilopascalPressure = 61;    // Pa, shown in kPa and psi

}  // namespace framework

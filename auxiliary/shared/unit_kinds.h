#pragma once

// The unit kinds: indexes into the rows of every unit system
// (conf/UnitSystem.bin, written from framework/data/unit_systems.txt). The
// desktop program's variables carry them, and the solver and the property
// library write them into the results they store, which the program shows
// by them. Several kinds share one SI unit and differ only in the display
// unit and decimals the file gives them, so each value keeps the kind its
// definition names. Values are SI; the comment names the SI unit. The rows
// the file keeps as "Reserved" have no name.

#include <cstdint>

namespace auxiliary {

enum UnitKind : std::int32_t {
    kUnitNone = 0,                       // texts, options, counts without a unit
    kUnitTemperature = 1,                // K
    kUnitTemperatureDifference = 2,      // K
    kUnitPressure = 3,                   // Pa
    kUnitMolarMass = 4,                  // kg/kmol
    kUnitAcentricFactor = 6,             // dimensionless
    kUnitSpecificEnthalpy = 7,           // J/kg
    kUnitSpecificEntropy = 8,            // J/(kg K): entropies and specific heats
    kUnitVelocity = 9,                   // m/s
    kUnitThermalConductivity = 10,       // W/(m K)
    kUnitDensity = 11,                   // kg/m3
    kUnitDynamicViscosity = 12,          // Pa s
    kUnitHeatFlowRate = 13,              // W: capacities
    kUnitVolumeFlowRate = 14,            // m3/s
    kUnitRotationalSpeed = 15,           // 1/s
    kUnitFraction = 16,                  // 0 .. 1
    kUnitSmallVolume = 17,               // m3
    kUnitVolume = 18,                    // m3
    kUnitMass = 19,                      // kg
    kUnitLength = 20,                    // m: diameters, spacings, thicknesses
    kUnitCount = 21,                     // fins per inch, passes
    kUnitLongLength = 22,                // m: tube and section lengths, heights
    kUnitFinThickness = 23,              // m
    kUnitCoefficientOfPerformance = 26,  // dimensionless
    kUnitFinPitch = 27,                  // m: fin pitches, connection sizes
    kUnitTubeWallThickness = 28,         // m
    kUnitHeatTransferCoefficient = 29,   // W/(m2 K)
    kUnitThermalConductance = 31,        // W/K
    kUnitArea = 32,                      // m2
    kUnitMassFlowRate = 33,              // kg/s
    kUnitHeatFlux = 34,                  // W/m2
    kUnitConnectionDiameter = 35,        // m
    kUnitDimensionlessFactor = 36,       // enhancement factors, pressure ratios, EER, vapour quality
    kUnitTubeDimension = 41,             // m: tube diameters and walls, tube spacings, core sizes
    kUnitPressureDifference = 42,        // Pa
    kUnitKilowattPower = 43,             // W, shown in kW and Btu/h
    kUnitSurfaceRoughness = 44,          // m
    kUnitSmallDiameter = 45,             // m
    kUnitShortLength = 46,               // m
    kUnitSuperheat = 48,                 // K: superheat, subcooling, glides, drops in K
    kUnitMapCoefficients = 49,           // compressor map coefficients
    kUnitPower = 50,                     // W, shown in W and Btu/h: power inputs
    kUnitCapillaryLength = 54,           // m
    kUnitPressureDropConstant = 59,      // pressure-drop correlation constants
    kUnitInternalLeakage = 60,           // m3/s: four-way valve leakage
    kUnitKilopascalPressure = 61,        // Pa, shown in kPa and psi
};

}  // namespace auxiliary

#pragma once

#include <cstdint>

namespace auxiliary {

// Unit categories of the main program: the unit kind it shows a value in.
// Values written with them are SI.
enum UnitKind : std::int32_t {
    kNoUnit = 0,
    kTemperature = 1,
    kPressure = 3,
    kEnthalpy = 7,
    kEntropy = 8,
    kDensity = 11,
    kCapacity = 13,
    kVolumeFlow = 14,
    kRatio = 16,
    kCop = 26,
    kMassFlow = 33,
    kEer = 36,
    kPressureDifference = 42,
    kPower = 43,
    kTemperatureDifference = 48,
};

}  // namespace auxiliary

#pragma once

#include <array>
#include <string>

namespace auxiliary {

// The property routines the cycle solver needs, in the property engine's own
// units: temperature K, pressure kPa, density mol/dm3, enthalpy J/mol,
// entropy J/(mol K). Every routine reports its outcome through `error`
// (0 success) and `errorText`; the outputs keep whatever the engine left in
// them on failure, because the solver carries on with those values.
//
// The solver talks to the engine only through this interface so that the
// same cycle code runs on the shared library in the program and on a small
// analytic fluid in the tests.
class FluidLibrary {
public:
    static constexpr int kComponents = 20;
    using Composition = std::array<double, kComponents>;

    struct Status {
        int error = 0;
        std::string errorText;  // up to 255 characters
    };

    struct SaturationState {
        double temperature_K = 0.0;
        double pressure_kPa = 0.0;
        double liquidDensity_molL = 0.0;
        double vapourDensity_molL = 0.0;
    };

    // The saturation properties the solver takes from a pressure.
    struct SaturationAtPressure {
        double liquidEnthalpy_Jmol = 0.0;
        double vapourEnthalpy_Jmol = 0.0;
        double liquidEntropy_JmolK = 0.0;
        double vapourEntropy_JmolK = 0.0;
    };

    struct FlashState {
        double temperature_K = 0.0;
        double density_molL = 0.0;
        double liquidDensity_molL = 0.0;
        double vapourDensity_molL = 0.0;
        double quality = 0.0;
        double enthalpy_Jmol = 0.0;
        double entropy_JmolK = 0.0;
    };

    virtual ~FluidLibrary() = default;

    // Makes the fluid of the given name (blank-padded to 80) current and
    // refreshes the current molar mass. Error number 0 on success.
    virtual Status setupRefrigerant(const std::string& name80) = 0;
    // Molar mass of the current fluid, g/mol (INFO_INT for component 1).
    virtual double molarMass_gmol() = 0;

    // phase: 1 bubble point, 2 dew point.
    virtual Status saturationAtTemperature(double temperature_K, int phase, SaturationState& out) = 0;
    virtual Status saturationAtPressure(double pressure_kPa, int phase, SaturationState& out) = 0;
    virtual Status saturationProperties(double pressure_kPa, SaturationAtPressure& out) = 0;
    virtual Status flashTP(double temperature_K, double pressure_kPa, FlashState& out) = 0;
    virtual Status flashPS(double pressure_kPa, double entropy_JmolK, FlashState& out) = 0;
    virtual Status flashPH(double pressure_kPa, double enthalpy_Jmol, FlashState& out) = 0;
    // Hands the caller's current error to the engine (ERRMSG_INT).
    virtual void reportError(const Status& status) = 0;
};

}  // namespace auxiliary

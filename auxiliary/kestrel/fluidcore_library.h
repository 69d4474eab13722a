#pragma once

#include "auxiliary/kestrel/fluid_library.h"
#include "auxiliary/shared/fluid_setup.h"

namespace auxiliary {

// FluidLibrary on top of libfluidcore.so's C routines. The fluid set-up makes
// a refrigerant current; the composition passed to every routine is its
// current composition, (1, 0, ..., 0): a blend is handled as the single fluid
// its file describes.
class FluidcoreLibrary final : public FluidLibrary {
public:
    Status setupRefrigerant(const std::string& name80) override;
    double molarMass_gmol() override;
    Status saturationAtTemperature(double temperature_K, int phase, SaturationState& out) override;
    Status saturationAtPressure(double pressure_kPa, int phase, SaturationState& out) override;
    Status saturationProperties(double pressure_kPa, SaturationAtPressure& out) override;
    Status flashTP(double temperature_K, double pressure_kPa, FlashState& out) override;
    Status flashPS(double pressure_kPa, double entropy_JmolK, FlashState& out) override;
    Status flashPH(double pressure_kPa, double enthalpy_Jmol, FlashState& out) override;
    void reportError(const Status& status) override;

private:
    FluidSetup m_setup;
};

}  // namespace auxiliary

// The model boundary: what the C routines need of a fluid. A pure fluid
// (PureFluid) and a blend model implement it; the C layer holds one current
// model and calls only these operations. Units are SI molar: K, Pa, mol/m3,
// J/mol, J/(mol K), m/s; viscosity Pa s, thermal conductivity W/(m K).
// Every operation is const and reentrant; failures throw FluidError.
#pragma once

#include <array>
#include <string>

namespace fluidcore {

constexpr int kMaxComponents = 20;
using Composition = std::array<double, kMaxComponents>;  // mole fractions, unused entries 0

inline Composition pureComposition() {
    Composition z{};
    z[0] = 1.0;
    return z;
}

struct FluidConstants {
    std::string name;
    int componentCount = 1;
    double molarMass_kg_mol = 0.0;
    double Ttriple = 0.0;
    double Tnbp = 0.0;  // 0 when there is none
    double Tcrit = 0.0;
    double pcrit = 0.0;
    double rhoCrit = 0.0;
    double Zcrit = 0.0;
    double acentricFactor = 0.0;
    double dipoleMoment_D = 0.0;
    double gasConstant = 0.0;
};

// Working limits; the fluid file's head carries the same values.
struct FluidLimits {
    double Tmax = 0.0;     // maximum temperature (superheated vapour)
    double TsatMin = 0.0;  // minimum saturation temperature
    double pmax = 0.0;     // maximum pressure
    double pmin = 0.0;     // minimum (saturation) pressure, at TsatMin
    double TsatMax = 0.0;  // maximum saturation temperature (critical)
    double Tmin = 0.0;     // minimum temperature (subcooled liquid)
};

enum class SaturationSide { Bubble = 1, Dew = 2 };

struct SaturationResult {
    double T = 0.0;
    double p = 0.0;
    double rhoLiquid = 0.0;
    double rhoVapor = 0.0;
    Composition x{};  // liquid
    Composition y{};  // vapour
};

// Properties of one homogeneous phase.
struct PhaseProperties {
    double T = 0.0, rho = 0.0, p = 0.0;
    double u = 0.0, h = 0.0, s = 0.0;
    double cv = 0.0, cp = 0.0, w = 0.0;
};

struct FlashResult {
    double T = 0.0, p = 0.0, rho = 0.0;
    double rhoLiquid = 0.0, rhoVapor = 0.0;
    Composition x{}, y{};
    // Molar vapour fraction in two phase; in single phase below 0 (-998) for
    // liquid and above 1 (998) for vapour.
    double quality = 0.0;
    double u = 0.0, h = 0.0, s = 0.0;
    // In two phase: the saturated phases' values weighted by quality.
    double cv = 0.0, cp = 0.0, w = 0.0;
};

constexpr double kLiquidQuality = -998.0;
constexpr double kVaporQuality = 998.0;

struct TransportProperties {
    double viscosity = 0.0;     // Pa s
    double conductivity = 0.0;  // W/(m K)
    // Each property stands on its own: one whose correlation gives no value
    // at the state is NaN, and this names it and its range (empty when both
    // are given).
    std::string refused;
};

class FluidModel {
public:
    virtual ~FluidModel() = default;

    virtual const FluidConstants& constants() const = 0;
    virtual const FluidLimits& limits() const = 0;

    // Saturation at temperature T / pressure p; `side` picks bubble or dew.
    virtual SaturationResult saturationAtT(double T, SaturationSide side) const = 0;
    virtual SaturationResult saturationAtP(double p, SaturationSide side) const = 0;

    // One phase at (T, rho), at the fluid's overall composition.
    virtual PhaseProperties phaseAt(double T, double rho) const = 0;

    virtual FlashResult flashTP(double T, double p) const = 0;
    virtual FlashResult flashPH(double p, double h) const = 0;
    virtual FlashResult flashPS(double p, double s) const = 0;

    // Viscosity and conductivity at (T, rho); NotAvailable when the fluid has
    // no transport model.
    virtual TransportProperties transportAt(double T, double rho) const = 0;
};

}  // namespace fluidcore

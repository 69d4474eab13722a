// Transport properties of a blend: the hook through which the transport
// module serves true mixtures. The blend model hands over its components'
// data, its composition and its own equation of state at that composition;
// the transport module answers with a model of the blend's viscosity and
// conductivity at (T, rho).
#pragma once

#include "fluidcore/fluid_data.h"
#include "fluidcore/fluid_model.h"
#include "fluidcore/helmholtz.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fluidcore {

class BlendTransportModel {
public:
    virtual ~BlendTransportModel() = default;
    // Viscosity Pa s and conductivity W/(m K) at T (K) and molar density
    // (mol/m3) of the blend; throws FluidError.
    virtual TransportProperties evaluate(double T, double rho) const = 0;
};

struct BlendTransportInput {
    std::string name;
    std::vector<std::shared_ptr<const PureFluidData>> components;
    std::vector<double> moleFractions;
    // The blend's reduced variables: tau = Tred / T, delta = rho / rhoRed.
    double Tred = 0, rhoRed = 0;
    double gasConstant = 0;  // J/(mol K)
    double molarMass_kg_mol = 0;
    double Tcrit = 0, pcrit_Pa = 0, rhoCrit = 0;  // the blend's true critical point
    // Residual reduced Helmholtz energy of the blend at its composition and
    // its plain partial derivatives (a_d = d alphar / d delta, ...).
    std::function<HelmholtzDerivatives(double tau, double delta)> residual;
    // d2 alpha0 / d tau2 of the blend's ideal-gas part in its own tau.
    std::function<double(double tau)> idealTauTau;
};

// Builds the blend's transport model. Never null: when the components' data
// allow no model, its evaluation fails with ErrorCode::NotAvailable.
std::unique_ptr<BlendTransportModel> makeBlendTransportModel(const BlendTransportInput& input);

}  // namespace fluidcore

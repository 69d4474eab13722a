// The equation of state of a fluid's data as the transport models see it.
#pragma once

#include <memory>

#include "fluidcore/fluid_data.h"
#include "fluidcore/transport/fluid_transport.h"
#include "fluidcore/transport/transport_eos.h"

namespace fluidcore::transport {

class DataHelmholtzEos final : public HelmholtzEos {
public:
    explicit DataHelmholtzEos(std::shared_ptr<const PureFluidData> data) : m_data(std::move(data)) {}
    double reducingTemperature_K() const override { return m_data->Tred; }
    double reducingDensity_molm3() const override { return m_data->rhoRed; }
    double reducingPressure_Pa() const override { return m_data->pRed_Pa; }
    double gasConstant_JmolK() const override { return m_data->gasConstant; }
    double molarMass_kgmol() const override { return m_data->molarMass_kg_mol; }
    ResidualHelmholtz residual(double tau, double delta) const override {
        const HelmholtzDerivatives d = m_data->residual.evaluate(tau, delta);
        return {d.a, d.a_d, d.a_t, d.a_dd, d.a_dt, d.a_tt};
    }
    double idealTauTau(double tau) const override { return m_data->ideal.evaluate(tau, 1.0).a_tt; }
    const PureFluidData& data() const { return *m_data; }

private:
    std::shared_ptr<const PureFluidData> m_data;
};

// The fluid-file object that FluidTransport::create reads, rebuilt from the
// parsed data (identity, critical point, liquid-density ancillary, transport).
nlohmann::json transportSource(const PureFluidData& data);

// The transport of one pure or pseudo-pure fluid from its parsed data, with
// the corresponding-states reference fluids compiled into the library. This
// is what every PureFluid carries; blend models use it for their components.
// Throws TransportError when the data cannot be used.
std::shared_ptr<const FluidTransport> makeFluidTransport(const PureFluidData& data);

}  // namespace fluidcore::transport

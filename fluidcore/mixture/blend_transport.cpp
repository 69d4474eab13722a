// The blend's transport through the transport module's corresponding-states
// model for mixtures of fixed composition (FluidTransport::createMixture),
// with the blend's own equation of state for the conformal states.
#include "fluidcore/mixture/blend_transport.h"

#include "fluidcore/fluid_error.h"
#include "fluidcore/transport/fluid_transport.h"
#include "fluidcore/transport/helmholtz_eos_adapter.h"
#include "fluidcore/transport/reference_fluids.h"
#include "fluidcore/transport/transport_outcome.h"

#include <map>
#include <mutex>

namespace fluidcore {

namespace {

using transport::FluidTransport;
using transport::TransportError;

// Presents the blend's own equation of state through the transport module's interface. It keeps a
// copy of the input, so the caller's struct may go away, but whatever the two copied callbacks
// refer to must live as long as the transport model.
class BlendEos final : public transport::HelmholtzEos {
public:
    explicit BlendEos(const BlendTransportInput& in) : m_in(in) {}
    double reducingTemperature_K() const override { return m_in.Tred; }
    double reducingDensity_molm3() const override { return m_in.rhoRed; }
    // The critical pressure stands beside the reducing temperature and density here; the true
    // critical temperature and density reach the mixture model separately, through createMixture.
    double reducingPressure_Pa() const override { return m_in.pcrit_Pa; }
    double gasConstant_JmolK() const override { return m_in.gasConstant; }
    double molarMass_kgmol() const override { return m_in.molarMass_kg_mol; }
    transport::ResidualHelmholtz residual(double tau, double delta) const override {
        const HelmholtzDerivatives d = m_in.residual(tau, delta);
        // Filled by position: both first derivatives come before the second ones, so a changed
        // field order in either struct would silently swap values.
        return {d.a, d.a_d, d.a_t, d.a_dd, d.a_dt, d.a_tt};
    }
    double idealTauTau(double tau) const override { return m_in.idealTauTau(tau); }

private:
    BlendTransportInput m_in;
};

// The reference fluids of corresponding states from the copies compiled
// into the library, built once per process.
std::shared_ptr<const FluidTransport> referenceFluid(const std::string& id) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const FluidTransport>> built;
    // Held through the lookup and the build, so two threads asking for the same fluid build it
    // once. The mutex is not recursive: building a fluid must not call back into this function.
    std::lock_guard<std::mutex> lock(mutex);
    if (auto it = built.find(id); it != built.end())
        return it->second;
    for (std::size_t i = 0; i < transport::kReferenceFluidCount; ++i) {
        if (id != transport::kReferenceFluids[i].id)
            continue;
        const auto data = parsePureFluid(nlohmann::json::parse(transport::kReferenceFluids[i].json), id);
        // The right side is evaluated before `built[id]` creates its entry, so a build that throws
        // leaves no null pointer behind and a later call tries again.
        return built[id] = transport::makeFluidTransport(data);
    }
    throw TransportError(TransportError::Kind::badData, "no reference fluid " + id + " in this build");
}

class BlendTransport final : public BlendTransportModel {
public:
    explicit BlendTransport(std::shared_ptr<const FluidTransport> t) : m_t(std::move(t)) {}
    TransportProperties evaluate(double T, double rho) const override {
        // A TransportError is a FluidError with its number already.
        return transportProperties(m_t->evaluateEach(T, rho));
    }

private:
    std::shared_ptr<const FluidTransport> m_t;
};

// A blend whose transport could not be set up: every call says why.
class UnavailableBlendTransport final : public BlendTransportModel {
public:
    explicit UnavailableBlendTransport(std::string why) : m_why(std::move(why)) {}
    TransportProperties evaluate(double, double) const override {
        throw FluidError(ErrorCode::NotAvailable, m_why);
    }

private:
    std::string m_why;
};

}  // namespace

// Turns a failure to build into a model that throws on evaluation, so a blend without transport
// data can still be set up for its other properties.
std::unique_ptr<BlendTransportModel> makeBlendTransportModel(const BlendTransportInput& in) {
    try {
        std::vector<transport::MixtureComponent> components;
        // Fractions pair with components by index. Too few of them make `at` throw, which ends in
        // the unavailable model like other set-up errors.
        for (std::size_t i = 0; i < in.components.size(); ++i)
            components.push_back({transport::makeFluidTransport(*in.components[i]), in.moleFractions.at(i)});
        // Reference fluids are passed as a function, so only those asked for are parsed.
        return std::make_unique<BlendTransport>(FluidTransport::createMixture(
            in.name, components, std::make_shared<BlendEos>(in), in.Tcrit, in.rhoCrit, referenceFluid));
    } catch (const std::exception& e) {
        // The cause's text is stored now and thrown with NotAvailable at evaluation, when the
        // original exception is long gone.
        return std::make_unique<UnavailableBlendTransport>("blend " + in.name +
                                                           ": no transport model: " + e.what());
    }
}

}  // namespace fluidcore

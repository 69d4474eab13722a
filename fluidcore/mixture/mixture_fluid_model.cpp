// The blend as the engine's fluid model: MixtureFluid behind the FluidModel
// boundary, so the C routines serve a blend file like a pure fluid's.
#include "fluidcore/fluid_error.h"
#include "fluidcore/fluid_file.h"
#include "fluidcore/fluid_model.h"
#include "fluidcore/mixture/blend_transport.h"
#include "fluidcore/mixture/mixture_fluid.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <optional>

namespace fluidcore {

namespace {

// Copies the first n fractions into the engine's own Composition type. The value-initialised array
// leaves the entries past n at zero.
fluidcore::Composition widen(const mixture::Composition& c, int n) {
    fluidcore::Composition out{};
    for (int i = 0; i < n; ++i)
        out[i] = c[i];
    return out;
}

// What the body's set-up record says the blend's set-up found, if it says.
std::optional<mixture::BlendSetUp> recordedSetUp(const nlohmann::json& body) {
    const auto record = body.find("setup");
    // curvesFrom_K marks a usable record. Without it the blend is set up by searching; with it the
    // other four keys become mandatory, since at() throws when one is missing.
    if (record == body.end() || !record->contains("curvesFrom_K"))
        return std::nullopt;
    mixture::BlendSetUp found;
    found.curvesFrom_K = record->at("curvesFrom_K").get<double>();
    found.Tcrit_K = record->at("Tcrit_K").get<double>();
    found.pcrit_Pa = record->at("pcrit_Pa").get<double>();
    found.rhocrit_mol_m3 = record->at("rhoCrit_mol_m3").get<double>();
    found.criticalPointConverged = record->at("criticalPointConverged").get<bool>();
    return found;
}

// Choosing the constructor in a function lets BlendModel initialise m_fluid in its initialiser
// list. Both arms are temporaries of the same type, so the chosen one is built in place and not
// copied.
mixture::MixtureFluid setUpBlend(const nlohmann::json& body) {
    const std::optional<mixture::BlendSetUp> found = recordedSetUp(body);
    return found ? mixture::MixtureFluid(body, *found) : mixture::MixtureFluid(body);
}

class BlendModel final : public FluidModel {
public:
    explicit BlendModel(const nlohmann::json& body) : m_fluid(setUpBlend(body)) {
        const mixture::BlendConstants& k = m_fluid.constants();
        const mixture::BlendLimits& l = m_fluid.limits();
        m_n = m_fluid.componentCount();
        m_constants.name = m_fluid.description().name;
        m_constants.componentCount = m_n;
        m_constants.molarMass_kg_mol = k.molarMass_kg_mol;
        m_constants.Ttriple = k.Ttriple_K;
        m_constants.Tcrit = k.Tcrit_K;
        m_constants.pcrit = k.pcrit_Pa;
        m_constants.rhoCrit = k.rhocrit_mol_m3;
        // Z = p / (rho R T). For R410A, with 4901231 Pa, 6324.28 mol/m3, 344.494 K and R near
        // 8.314 J/(mol K), this gives about 0.271.
        m_constants.Zcrit = k.pcrit_Pa / (k.rhocrit_mol_m3 * k.gasConstant * k.Tcrit_K);
        m_constants.acentricFactor = k.acentric;
        m_constants.gasConstant = k.gasConstant;
        // A blend without a bubble point at 1 atm must still load, so the error stops here and a
        // normal boiling point of 0 stands for "none".
        try {
            m_constants.Tnbp = m_fluid.saturationAtP(101325.0, mixture::SaturationSide::Bubble).T;
        } catch (const FluidError&) {
            m_constants.Tnbp = 0;  // 1 atm is outside the blend's saturation range
        }
        m_limits.Tmax = l.Tmax_K;
        // The lower limit of the curves serves as both TsatMin here and Tmin below. TsatMax is the
        // top of the traced curves, which need not equal Tcrit.
        m_limits.TsatMin = l.Tmin_K;
        m_limits.pmax = l.pmax_Pa;
        m_limits.pmin = l.pmin_Pa;
        m_limits.TsatMax = l.TmaxSaturation_K;
        m_limits.Tmin = l.Tmin_K;
    }

    const FluidConstants& constants() const override { return m_constants; }
    const FluidLimits& limits() const override { return m_limits; }
    const mixture::MixtureFluid& fluid() const { return m_fluid; }

    // The engine and the mixture code each have their own SaturationSide enum, so the side is
    // mapped by hand. Anything other than Bubble becomes Dew.
    SaturationResult saturationAtT(double T, SaturationSide side) const override {
        return convert(m_fluid.saturationAtT(
            T, side == SaturationSide::Bubble ? mixture::SaturationSide::Bubble : mixture::SaturationSide::Dew));
    }
    SaturationResult saturationAtP(double p, SaturationSide side) const override {
        return convert(m_fluid.saturationAtP(
            p, side == SaturationSide::Bubble ? mixture::SaturationSide::Bubble : mixture::SaturationSide::Dew));
    }
    fluidcore::PhaseProperties phaseAt(double T, double rho) const override {
        // The negated comparisons also reject NaN, for which every ordered comparison is false.
        // With both values positive, the sum is infinite if either is, so one isfinite call covers
        // both.
        if (!(T > 0) || !(rho > 0) || !std::isfinite(T + rho))
            throw FluidError(ErrorCode::BadInput, "phase properties need a positive temperature and density");
        const mixture::PhaseProperties s = m_fluid.stateAt(T, rho);
        fluidcore::PhaseProperties r;
        r.T = s.T;
        r.rho = s.rho;
        r.p = s.p;
        r.u = s.u;
        r.h = s.h;
        r.s = s.s;
        r.cv = s.cv;
        r.cp = s.cp;
        r.w = s.w;
        return r;
    }
    fluidcore::FlashResult flashTP(double T, double p) const override { return convert(m_fluid.flashTP(T, p)); }
    fluidcore::FlashResult flashPH(double p, double h) const override { return convert(m_fluid.flashPH(p, h)); }
    fluidcore::FlashResult flashPS(double p, double s) const override { return convert(m_fluid.flashPS(p, s)); }
    TransportProperties transportAt(double T, double rho) const override {
        if (!(T > 0) || !(rho > 0) || !std::isfinite(T + rho))
            throw FluidError(ErrorCode::BadInput, "transport properties need a positive temperature and density");
        // Built on first use: the components' transport models are not needed
        // for the thermodynamic properties and cost set-up time.
        std::call_once(m_transportOnce, [this] { m_transport = makeBlendTransportModel(transportInput()); });
        // A null result counts as a finished call_once, so it is not tried again and later calls
        // end here too. If the builder throws instead, the flag stays unset and the next call
        // builds again.
        if (!m_transport)
            throw FluidError(ErrorCode::NotAvailable, "blend " + m_constants.name + ": no transport model");
        return m_transport->evaluate(T, rho);
    }

private:
    // The two functions stored in the result point into m_fluid's model, so they may be used only
    // while this BlendModel lives. The composition is captured by value.
    BlendTransportInput transportInput() const {
        const mixture::MixtureModel& m = m_fluid.model();
        const mixture::Composition z = m_fluid.composition();
        BlendTransportInput in;
        in.name = m_constants.name;
        // Both lists are filled in the same pass, so entry i of each belongs to the same
        // component.
        for (int i = 0; i < m_n; ++i) {
            in.components.push_back(m.component(i).data);
            in.moleFractions.push_back(z[i]);
        }
        in.Tred = m.reducingTemperature(z);
        in.rhoRed = m.reducingDensity(z);
        in.gasConstant = m.gasConstant();
        in.molarMass_kg_mol = m_constants.molarMass_kg_mol;
        in.Tcrit = m_constants.Tcrit;
        in.pcrit_Pa = m_constants.pcrit;
        in.rhoCrit = m_constants.rhoCrit;
        const mixture::MixtureModel* model = &m;
        in.residual = [model, z](double tau, double delta) {
            // Plain derivatives from the scaled ones; delta = 0 is the limit.
            const double d = std::max(delta, 1e-300);
            const mixture::HelmholtzDerivs s = model->residualAt(tau, d, z);
            HelmholtzDerivatives r;
            r.a = s.a;
            r.a_d = s.d1 / d;
            // The model's derivatives carry a factor of delta or tau for each order, which is
            // divided out here. At delta = 0.5 a scaled d2 of 0.1 gives a_dd = 0.1 / 0.25 = 0.4.
            r.a_dd = s.d2 / (d * d);
            r.a_t = s.t1 / tau;
            r.a_tt = s.t2 / (tau * tau);
            r.a_dt = s.dt / (d * tau);
            return r;
        };
        const double Tred = in.Tred;
        // The model takes a temperature here, so tau is turned back into T = Tred / tau. With Tred
        // = 350 K and tau = 1.25 that is 280 K, and the scaled value is divided by 1.5625.
        in.idealTauTau = [model, z, Tred](double tau) {
            return model->idealScaledTauTau(Tred / tau, z) / (tau * tau);
        };
        return in;
    }

    // Only the state, densities and compositions cross the boundary; the enthalpies and other
    // properties of the two phases are dropped.
    SaturationResult convert(const mixture::SaturationPoint& s) const {
        SaturationResult r;
        r.T = s.T;
        r.p = s.p;
        r.rhoLiquid = s.rhoL;
        r.rhoVapor = s.rhoV;
        r.x = widen(s.x, m_n);
        r.y = widen(s.y, m_n);
        return r;
    }
    fluidcore::FlashResult convert(const mixture::FlashResult& f) const {
        fluidcore::FlashResult r;
        r.T = f.T;
        r.p = f.p;
        r.rho = f.rho;
        r.rhoLiquid = f.rhoL;
        r.rhoVapor = f.rhoV;
        r.x = widen(f.x, m_n);
        r.y = widen(f.y, m_n);
        // Passed on unchanged, so callers see -998 for liquid and 998 for vapour, and a fraction
        // only in the two-phase region.
        r.quality = f.quality;
        r.u = f.u;
        r.h = f.h;
        r.s = f.s;
        r.cv = f.cv;
        r.cp = f.cp;
        r.w = f.w;
        return r;
    }

    // Declared before m_transport so that it is destroyed after it: the transport model's input
    // holds pointers into this object.
    mixture::MixtureFluid m_fluid;
    int m_n = 0;
    FluidConstants m_constants;
    FluidLimits m_limits;
    // Mutable because the const transportAt fills m_transport on first use. Threads arriving
    // together wait until one of them has built it.
    mutable std::once_flag m_transportOnce;
    mutable std::unique_ptr<BlendTransportModel> m_transport;
};

}  // namespace

nlohmann::json blendSetUpRecord(const FluidModel& model) {
    nlohmann::json record = nlohmann::json::object();
    // The pointer form of dynamic_cast gives null for any other model, which leaves the record an
    // empty object.
    if (const auto* blend = dynamic_cast<const BlendModel*>(&model)) {
        // The critical point is the constants' own (Tcrit_K, pcrit_Pa,
        // rhoCrit_mol_m3 of the record).
        const mixture::BlendSetUp found = blend->fluid().setUp();
        // recordedSetUp reads these two keys back, but it also needs the three critical constants
        // in the same record before it can skip the search.
        record["curvesFrom_K"] = found.curvesFrom_K;
        record["criticalPointConverged"] = found.criticalPointConverged;
    }
    return record;
}

std::unique_ptr<FluidModel> makeMixtureModel(const nlohmann::json& body, const std::string& origin) {
    try {
        return std::make_unique<BlendModel>(body);
    } catch (const FluidError& e) {
        // Whatever code the FluidError had, it leaves as Setup with the origin in front of its
        // message. Exceptions of other types pass through unchanged.
        throw FluidError(ErrorCode::Setup, origin + ": " + e.what());
    }
}

}  // namespace fluidcore

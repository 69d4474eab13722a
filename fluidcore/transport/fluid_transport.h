// Viscosity and thermal conductivity of one pure or pseudo-pure fluid.
//
// A FluidTransport is built from the `transport` block of a fluid file (the
// JSON format of data/fluids, see its README) and the fluid's equation of
// state. It uses the fluid's default correlations (the first entry of each
// list); their uncertainty is the one stated in the cited publication
// (typically 1-3 % for the dedicated correlations of the common refrigerants,
// 3-10 % for the fitted corresponding-states models).
//
// A fluid without a correlation gets a predictive estimate, flagged as such
// (`viscosityIsPredictive`, `conductivityIsPredictive`): extended
// corresponding states (Huber, Laesecke & Perkins, Ind. Eng. Chem. Res. 42
// (2003) 3163) with shape factors from exact conformal states, no density
// correction (psi = 1), Lennard-Jones parameters estimated from the critical
// volume and temperature (Chung et al. 1988) and f_int = 1.32e-3. The
// reference fluid is nitrogen for cryogens (Tc < 200 K), propane for
// hydrocarbons and R134a otherwise. Its uncertainty, measured on fluids with
// correlations (R22, R32, R1234yf, R744, R717, saturated states from 213 K to
// 2 K below the critical point): gas viscosity within 5 % (11 % close to the
// critical point), liquid viscosity up to 45 % high (80 % for ammonia, a
// hydrogen-bonding fluid), thermal conductivity within 30 %.
//
// The conformal state of dilute vapour below about 0.7 Tc often lies far
// from the critical-point ratios; it is sought along the reference's states
// of equal compressibility factor, on the branch that reaches the
// zero-density limit (where the second and third virial coefficients of the
// two fluids match). Where no exact conformal state exists (vapour near
// saturation at low reduced temperature) the closest the reference comes
// stands in: the same compressibility factor, the residual Helmholtz energy
// as near as it gets. It joins the conformal state where that vanishes, so
// the properties change without a step between the two; the density-dependent
// part is a small share of the result there. Elsewhere without a conformal
// state the critical-point ratios are used.
//
// Units: temperature K, molar density mol/m3, viscosity Pa s, thermal
// conductivity W/(m K). All methods are const and reentrant.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "fluidcore/fluid_error.h"
#include "fluidcore/transport/transport_eos.h"

namespace fluidcore::transport {

// A transport value could not be computed: bad model data, a state that is
// not one (T <= 0, rho < 0, not finite), or a state where the correlation
// gives no positive finite value (beyond its close-packed density, far below
// the temperatures it was fitted for). The message names the fluid and, for a
// state, T and rho.
class TransportError : public FluidError {
public:
    enum class Kind {
        badData,     // the fluid's transport data cannot be used (NotAvailable)
        badInput,    // temperature or density not a valid state (BadInput)
        outOfRange,  // the correlation gives no value at this state (OutOfRange)
    };
    TransportError(Kind kind, const std::string& text, double limitDensity = 0.0, std::string brief = {})
        : FluidError(codeOf(kind), text), m_kind(kind), m_limitDensity(limitDensity), m_brief(std::move(brief)) {}
    Kind kind() const { return m_kind; }
    // The highest density (mol/m3) the refusing correlation accepts at the
    // state's temperature, when the refusal is a close-packed density; else 0.
    double limitDensity() const { return m_limitDensity; }
    // A refusal's reason in a few words, without the state (empty for other
    // errors): what an outcome that refuses both properties shows.
    const std::string& brief() const { return m_brief; }

    static ErrorCode codeOf(Kind kind) {
        switch (kind) {
            case Kind::badInput:
                return ErrorCode::BadInput;
            case Kind::outOfRange:
                return ErrorCode::OutOfRange;
            case Kind::badData:
                break;
        }
        return ErrorCode::NotAvailable;
    }

private:
    Kind m_kind;
    double m_limitDensity;
    std::string m_brief;
};

struct TransportValues {
    double viscosity_Pas = 0.0;
    double conductivity_WmK = 0.0;
};

// Both properties, each on its own: a property whose correlation gives no
// value at the state is NaN, and the reason is its text (empty when given).
// `refused` is what a caller shows: the one reason, or both in brief after
// the state once, so that they fit an error field of 255 characters.
struct TransportOutcome {
    TransportValues values;
    std::string viscosityRefused, conductivityRefused;
    std::string refused;
};

// Which Lennard-Jones parameters the translational and internal parts of a
// corresponding-states conductivity use for fluids whose default viscosity
// carries none (R22, R32, R124, R245fa). `literature`: the values of the
// fluid's own corresponding-states viscosity entry, with which the
// conductivity parameters were fitted. `chungEstimate`: the estimates from the
// reducing state, as some other implementations do.
enum class LennardJonesChoice { literature, chungEstimate };

struct TransportOptions {
    LennardJonesChoice ecsConductivityLennardJones = LennardJonesChoice::literature;
};

namespace detail {
struct Models;
}

class FluidTransport;

// One component of a mixture at its mole fraction.
struct MixtureComponent {
    std::shared_ptr<const FluidTransport> transport;
    double moleFraction = 0.0;
};

class FluidTransport {
public:
    // Gives the transport of another fluid by its id (the reference fluids
    // R134a, R290, R728 of corresponding states); throws when unknown.
    using Resolver = std::function<std::shared_ptr<const FluidTransport>(const std::string& id)>;

    // `fluid`: the whole fluid-file object (id, critical point, category,
    // ancillaries and transport are read). Throws TransportError on bad data.
    static std::shared_ptr<const FluidTransport> create(const nlohmann::json& fluid,
                                                        std::shared_ptr<const HelmholtzEos> eos,
                                                        const Resolver& resolve,
                                                        const TransportOptions& options = {});
    // A mixture of fixed composition as one hypothetical fluid: extended
    // corresponding states with R134a as reference (Klein, McLinden &
    // Laesecke, Int. J. Refrig. 20 (1997) 208 for viscosity; McLinden, Klein &
    // Perkins, Int. J. Refrig. 23 (2000) 43 for conductivity). The conformal
    // state comes from the mixture's own equation of state (`eos`: its residual
    // Helmholtz energy at the fixed composition in the mixture's reduced
    // variables); the Lennard-Jones parameters and the molar mass of the dilute
    // gas follow the van der Waals mixing rules of those papers without binary
    // interaction parameters; the density corrections psi are the mole-fraction
    // average of the components' (1 for a component without R134a-based
    // parameters); the internal part of the conductivity is the mole-fraction
    // average of the components' (f_int = 1.32e-3 where a component has none);
    // the critical enhancement is the simplified Olchowy-Sengers term of the
    // mixture with default parameters. In the dense liquid (above 1.5 times the
    // critical density) the viscosity is corrected by the components' own
    // correlations against their corresponding-states estimates at the states
    // corresponding to the mixture's (see mixtureViscosityCalibration).
    // `criticalTemperature_K` and `criticalDensity_molm3` (the mixture's
    // critical point) scale those states and start the conformal-state
    // iteration.
    // Uncertainty, measured for R410A against the blend's own correlations
    // (Geller et al.) from 195 to 445 K: viscosity within 9 % (gas and liquid),
    // conductivity within 8 % in the gas, up to 16 % high in the liquid and
    // 22 % near the critical point. A one-component mixture gives that fluid's
    // own corresponding-states model.
    static std::shared_ptr<const FluidTransport> createMixture(const std::string& name,
                                                               const std::vector<MixtureComponent>& components,
                                                               std::shared_ptr<const HelmholtzEos> eos,
                                                               double criticalTemperature_K,
                                                               double criticalDensity_molm3,
                                                               const Resolver& resolve);
    ~FluidTransport();
    FluidTransport(const FluidTransport&) = delete;
    FluidTransport& operator=(const FluidTransport&) = delete;

    // Both properties at (T, rho); the conductivity's critical enhancement
    // reuses the viscosity. Throws TransportError; never returns NaN.
    TransportValues evaluate(double temperature_K, double density_molm3) const;
    // Each property on its own: a correlation that gives no value at the
    // state (outside its range) leaves the other property's value. Throws
    // TransportError only for a state that is not one.
    TransportOutcome evaluateEach(double temperature_K, double density_molm3) const;
    double viscosity(double temperature_K, double density_molm3) const;
    double conductivity(double temperature_K, double density_molm3) const;

    const std::string& fluidId() const;
    // Short descriptions of the models in use, e.g. "corresponding states (R134a
    // reference), Huber et al. 2003".
    const std::string& viscosityModel() const;
    const std::string& conductivityModel() const;
    // True when a property comes from the predictive estimate, not from data
    // fitted to the fluid.
    bool viscosityIsPredictive() const;
    bool conductivityIsPredictive() const;

    const HelmholtzEos& eos() const;
    // The published critical point (starting values of corresponding states).
    double criticalTemperature() const;
    double criticalDensity() const;

    // Parts used by other fluids' corresponding-states models: the dilute-gas
    // viscosity [Pa s] and the density-dependent background (viscosity without
    // its dilute part; conductivity residual part only).
    double diluteViscosity(double temperature_K) const;
    double backgroundViscosity(double temperature_K, double density_molm3) const;
    double backgroundConductivity(double temperature_K, double density_molm3) const;

private:
    FluidTransport();
    static std::shared_ptr<const FluidTransport> createMixtureModel(
        const std::string& name, const std::vector<MixtureComponent>& components,
        std::shared_ptr<const HelmholtzEos> eos, double criticalTemperature_K, double criticalDensity_molm3,
        const Resolver& resolve, bool calibrateViscosity);
    std::unique_ptr<detail::Models> m_models;
};

}  // namespace fluidcore::transport

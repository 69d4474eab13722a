// A pure fluid (or pseudo-pure blend) described by a multiparameter Helmholtz
// equation of state: single-phase states, phase equilibrium, flashes.
// Units SI molar (K, Pa, mol/m3, J/mol). Complete at construction: the
// reference state is applied, the critical point located and the
// saturation expansions built. All members are const and reentrant.
#pragma once

#include <array>
#include <memory>

#include "fluidcore/chebyshev.h"
#include "fluidcore/fluid_data.h"
#include "fluidcore/fluid_model.h"
#include "fluidcore/helmholtz.h"

namespace fluidcore {

class PureFluid;

// Transport properties of a pure fluid (fluidcore/transport/).
class TransportModel {
public:
    virtual ~TransportModel() = default;
    virtual TransportProperties evaluate(const PureFluid& fluid, double T, double rho) const = 0;
};

// Builds the transport model of a fluid from its data (defined in
// transport/transport_registry.cpp). A fluid without usable correlations
// gets a model whose evaluation fails with ErrorCode::NotAvailable.
std::unique_ptr<TransportModel> makeTransportModel(const PureFluidData& data);

// Full thermodynamic state at (T, rho), with the derivatives the solvers use.
struct StateDerivatives {
    PhaseProperties props;
    double dpdrho_T = 0.0;
    double dpdT_rho = 0.0;
    double dhdT_rho = 0.0;
    double dhdrho_T = 0.0;
    double dsdT_rho = 0.0;
    double dsdrho_T = 0.0;
};

struct SaturationState {
    double T = 0.0, p = 0.0, rhoL = 0.0, rhoV = 0.0;
};

enum class DensityRoot { Liquid, Vapor, Supercritical };

class PureFluid final : public FluidModel {
public:
    // Throws FluidError(Setup) when the data give no usable equation.
    explicit PureFluid(PureFluidData data);

    const PureFluidData& data() const { return m_data; }
    double Tred() const { return m_data.Tred; }
    double rhoRed() const { return m_data.rhoRed; }
    double gasConstant() const { return m_data.gasConstant; }

    // Reduced Helmholtz energy (residual; ideal with the reference offset).
    HelmholtzDerivatives alphar(double tau, double delta) const { return m_data.residual.evaluate(tau, delta); }
    HelmholtzDerivatives alpha0(double tau, double delta) const { return m_data.ideal.evaluate(tau, delta); }

    double pressure(double T, double rho) const;
    StateDerivatives stateAt(double T, double rho) const;
    // stateAt of the liquid and the vapour of a saturated state, for less
    // work (what depends on their one temperature alone is evaluated once);
    // the values agree with stateAt's to rounding.
    std::array<PhaseProperties, 2> saturatedPhases(const SaturationState& sat) const;

    // Density at (T, p) on the given branch: Liquid for p above the saturation
    // pressure (T < Tc), Vapor below it, Supercritical otherwise.
    // `sat`, when given, is the saturation at T (saves recomputing it).
    double densityTP(double T, double p, DensityRoot root, double guess = 0.0,
                     const SaturationState* sat = nullptr) const;

    // Phase equilibrium from the Maxwell condition, no expansion. T below the
    // critical temperature.
    SaturationState saturationExact(double T, const SaturationState* guess = nullptr) const;
    // Phase equilibrium at T from the expansions, exact near the critical point.
    SaturationState saturationT(double T) const;
    // Phase equilibrium at p.
    SaturationState saturationP(double p) const;

    const SaturationExpansion& expansion() const { return m_expansion; }

    // What the reference state added to alpha0: delta_a1 + delta_a2 tau.
    double referenceOffsetA1() const { return m_offsetA1; }
    double referenceOffsetA2() const { return m_offsetA2; }

    // FluidModel
    const FluidConstants& constants() const override { return m_constants; }
    const FluidLimits& limits() const override { return m_limits; }
    SaturationResult saturationAtT(double T, SaturationSide side) const override;
    SaturationResult saturationAtP(double p, SaturationSide side) const override;
    PhaseProperties phaseAt(double T, double rho) const override;
    FlashResult flashTP(double T, double p) const override;
    FlashResult flashPH(double p, double h) const override;
    FlashResult flashPS(double p, double s) const override;
    TransportProperties transportAt(double T, double rho) const override;

private:
    StateDerivatives stateFrom(double T, double rho, const HelmholtzDerivatives& residual,
                               const HelmholtzDerivatives& ideal) const;
    enum class Target { Enthalpy, Entropy };
    FlashResult flashPX(double p, double value, Target target) const;
    bool singlePhaseNewton(double p, double value, Target target, double& T, double& rho) const;
    void singlePhaseBracketed(double p, double value, Target target, double Tlo, double Thi, double& T,
                              double& rho) const;
    FlashResult singlePhaseResult(const PhaseProperties& st, bool liquid) const;
    FlashResult twoPhaseResult(const SaturationState& sat, double q) const;
    FlashResult twoPhaseResult(const SaturationState& sat, double q, const PhaseProperties& L,
                               const PhaseProperties& V) const;
    void checkTemperature(double T, const char* where) const;
    void checkPressure(double p, const char* where) const;
    void locateCriticalPoint();
    void applyReferenceState();

    PureFluidData m_data;
    FluidConstants m_constants;
    FluidLimits m_limits;
    double m_Tc = 0.0, m_pc = 0.0, m_rhoc = 0.0;  // critical point of the equation
    double m_offsetA1 = 0.0, m_offsetA2 = 0.0;
    SaturationExpansion m_expansion;
    SaturationState m_topNode;  // last exact node below Tc
    std::unique_ptr<TransportModel> m_transport;
};

}  // namespace fluidcore

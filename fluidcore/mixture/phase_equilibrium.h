// Vapour-liquid equilibrium of a mixture of fixed overall composition z:
// one Newton iteration on the full set (ln K_i, ln rho', ln rho'', ln T,
// vapour fraction beta) with two specifications out of T, p, beta, h, s.
// Bubble point = beta 0, dew point = beta 1, flashes = two of T, p, h, s.
#pragma once

#include "fluidcore/mixture/mixture_model.h"

namespace fluidcore::mixture {

// The quantities a solve can hold at given values, two at a time:
// temperature, pressure, vapour fraction, enthalpy, entropy.
enum class Given { T, P, Beta, H, S };

struct VleGuess {
    Composition lnK{};  // ln(y_i / x_i)
    double lnRhoL = 0, lnRhoV = 0, lnT = 0, beta = 0;
};

struct VleResult {
    double T = 0, p = 0, beta = 0;  // beta: vapour mole fraction
    Composition x{}, y{};           // liquid, vapour mole fractions
    PhaseState liquid, vapour;
    VleGuess solution;  // the converged unknowns, a start for neighbours
    int iterations = 0;
};

// Solves the equilibrium from `guess`. Throws FluidError (ErrorCode::NoConvergence)
// with the given values and the state reached when the iteration fails,
// collapses onto one phase or leaves the physical range.
VleResult solveEquilibrium(const MixtureModel& model, const Composition& z, Given given1, double value1,
                           Given given2, double value2, VleGuess guess, int maxIterations = 60);

// Successive substitution for a flash at (T, p): Rachford-Rice for the phase
// split, density solves, K = phi'/phi''. Slow near critical but hard to
// derail; it turns a poor start into one that Newton's method converges
// from. Returns the improved unknowns (beta may leave [0, 1] when the state
// is single-phase). Throws FluidError when a density solve fails.
VleGuess substituteTP(const MixtureModel& model, const Composition& z, double T, double p, VleGuess guess,
                      int iterations);

// Tangent-plane stability of the single phase of composition z at (T, p),
// density rho (Michelsen's test with a vapour-like and a liquid-like trial
// phase from Wilson's K-factors, by successive substitution). Stable: no
// trial lowers the Gibbs energy. OtherRoot: the same composition at another
// density (`rho` then holds it) is the stable state. Split: the state is
// two-phase, `split` is a start for the flash and `tpd` the trial's reduced
// tangent-plane distance (negative; near 0 at the critical point). Throws
// nothing; a trial whose density solve fails counts as not found.
enum class Stability { Stable, OtherRoot, Split };
Stability testStability(const MixtureModel& model, const Composition& z, double T, double p, double& rho,
                        VleGuess& split, double& tpd);

// Whether the liquid of composition x at (T, p) separates into two liquids:
// a tangent-plane test against liquid trial phases started from each nearly
// pure component (successive substitution; a trial counts only where it is
// a mechanically stable liquid root that no vapour of its composition
// undercuts, so a vapour split is not taken for a liquid one). `rhoStart`
// starts the liquid's density solve. Throws nothing; a liquid whose density
// cannot be solved counts as not separating.
bool liquidSeparates(const MixtureModel& model, const Composition& x, double T, double p, double rhoStart);

// Wilson's K-factor estimate ln K_i at (T, p).
double wilsonLnK(const ComponentEos& c, double T, double p);

}  // namespace fluidcore::mixture

// A refrigerant blend of fixed composition as one fluid: bubble and dew
// points, flashes with phase split, the true critical point, and the blend's
// own reference state (bubble-point liquid at 0 C: h = 200 kJ/kg,
// s = 1 kJ/(kg K)). Molar SI units throughout: K, Pa, mol/m3, J/mol,
// J/(mol K), m/s. Objects are complete after construction and const-callable
// from several threads.
#pragma once

#include "fluidcore/mixture/blend_data.h"
#include "fluidcore/mixture/mixture_model.h"
#include "fluidcore/mixture/phase_equilibrium.h"

#include <string>
#include <vector>

namespace fluidcore::mixture {

enum class SaturationSide { Bubble, Dew };

// Properties of one phase after the reference offsets.
struct PhaseProperties {
    double T = 0, rho = 0, p = 0, h = 0, s = 0, u = 0, cv = 0, cp = 0, w = 0;
};

struct SaturationPoint {
    double T = 0, p = 0;
    double rhoL = 0, rhoV = 0;
    Composition x{}, y{};  // liquid and vapour compositions (one is the blend's)
    PhaseProperties liquid, vapour;
};

// Quality conventions of the property routines: molar vapour fraction in the
// two-phase region, -998 for liquid and 998 for vapour in single phase.
constexpr double kLiquidQuality = -998, kVapourQuality = 998;

struct FlashResult {
    double T = 0, p = 0, rho = 0, rhoL = 0, rhoV = 0, quality = 0;
    Composition x{}, y{};
    double h = 0, s = 0, u = 0, cv = 0, cp = 0, w = 0;
};

struct BlendConstants {
    double molarMass_kg_mol = 0;
    double Ttriple_K = 0;  // highest component lower limit
    double Tcrit_K = 0, pcrit_Pa = 0, rhocrit_mol_m3 = 0;
    double acentric = 0;  // mole-fraction average of the components
    double gasConstant = 0;
    bool criticalPointConverged = false;  // false: estimated from the phase envelope
};

struct BlendLimits {
    double Tmin_K = 0, Tmax_K = 0, pmin_Pa = 0, pmax_Pa = 0;
    double TmaxSaturation_K = 0;  // highest temperature of the traced bubble and dew curves
};

// What the set-up finds by searching and the blend's data fix: the lower
// limit the curves are traced from (the highest component limit, or above
// the model's liquid separation) and the critical point. A set-up given them
// skips both searches and traces the curves once, from that limit; the blend
// it builds equals, value for value, the one that searched.
struct BlendSetUp {
    double curvesFrom_K = 0;
    double Tcrit_K = 0, pcrit_Pa = 0, rhocrit_mol_m3 = 0;
    bool criticalPointConverged = false;
};

class MixtureFluid {
public:
    // Sets the blend up: traces the bubble and dew curves, finds the critical
    // point and the reference offsets. Throws FluidError (ErrorCode::Setup).
    explicit MixtureFluid(const nlohmann::json& blendDocument);
    // The same blend from what an earlier set-up of the same document found.
    MixtureFluid(const nlohmann::json& blendDocument, const BlendSetUp& found);

    // What this set-up found, for a later one.
    BlendSetUp setUp() const;

    const BlendDescription& description() const { return m_desc; }
    const MixtureModel& model() const { return m_model; }
    const BlendConstants& constants() const { return m_constants; }
    const BlendLimits& limits() const { return m_limits; }
    const Composition& composition() const { return m_desc.moleFractions; }
    int componentCount() const { return m_model.size(); }

    SaturationPoint saturationAtT(double T, SaturationSide side) const;
    SaturationPoint saturationAtP(double p, SaturationSide side) const;

    FlashResult flashTP(double T, double p) const;
    FlashResult flashPH(double p, double h) const;
    FlashResult flashPS(double p, double s) const;
    // Single-phase properties of the blend at (T, rho).
    PhaseProperties stateAt(double T, double rho) const;

    // Offsets added to the model's h and s (J/mol, J/(mol K)).
    double enthalpyOffset() const { return m_dh; }
    double entropyOffset() const { return m_ds; }

private:
    struct Node {
        double T, lnp;
        VleGuess sol;
        double hL, hV, sL, sV;  // of the phase of the blend's composition
    };
    struct Curve {
        std::vector<Node> nodes;
    };

    // The set-up once the model is built: the curves and the
    // critical point (searched for, or as `found` gives them), then the
    // reference offsets.
    void setUpFrom(const BlendSetUp* found);
    void traceCurves();
    void findCriticalPoint();
    // Raises the lower limit above the temperatures where the model's liquid
    // separates into two liquids, and traces the curves again from there.
    void raiseLimitAboveLiquidSeparation();
    bool liquidSeparatesAt(double T) const;
    // Traces one curve from `start` up towards the critical point and down to
    // the lower limit; below it only while the pressure is above lnpFloor.
    Curve trace(SaturationSide side, const VleGuess& start, double lnpFloor) const;
    void endAtPressureMaximum(std::vector<Node>& upwards, double beta) const;
    VleGuess startingGuess(double T, SaturationSide side) const;
    VleGuess interpolate(const Curve& c, double key, bool byPressure, double* T, double* lnp) const;
    SaturationPoint toPoint(const VleResult& r) const;
    SaturationPoint criticalState() const;
    PhaseProperties props(const PhaseState& s) const;
    FlashResult singlePhase(double T, double rho, double p, bool liquid) const;
    FlashResult twoPhase(const VleResult& r) const;
    FlashResult flashPX(double p, double value, Given given) const;
    double singlePhaseDensity(double T, double p, bool liquidSide) const;

    BlendDescription m_desc;
    MixtureModel m_model;
    Curve m_bubble, m_dew;
    BlendConstants m_constants;
    BlendLimits m_limits;
    double m_curvesFrom = 0;  // the lower limit the curves were traced from
    double m_dh = 0, m_ds = 0;
};

}  // namespace fluidcore::mixture

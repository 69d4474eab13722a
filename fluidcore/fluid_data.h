// The published data of one pure fluid (or pseudo-pure blend) as read from
// its JSON description (data/fluids/README.md describes every field). SI
// molar units: K, Pa, mol/m3, kg/mol, J/mol.
#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <vector>

#include "fluidcore/fluid_error.h"
#include "fluidcore/helmholtz.h"

namespace fluidcore {

// A data file that cannot be used: names the file and the field. Reported as
// a failed set-up.
class FluidDataError : public FluidError {
public:
    explicit FluidDataError(const std::string& text) : FluidError(ErrorCode::Setup, text) {}
};

// Approximate saturation equation, used only for starting values.
struct Ancillary {
    enum class Form { ExpSum, OnePlusSum };
    Form form = Form::ExpSum;
    double Tr = 0.0;
    double reducingValue = 0.0;
    bool usingTauR = false;
    std::vector<double> n, t;
    double Tmin = 0.0, Tmax = 0.0;

    double evaluate(double T) const;
};

struct PureFluidData {
    std::string id;  // file id, e.g. "R134a"
    std::vector<std::string> aliases;
    bool pseudoPure = false;

    double molarMass_kg_mol = 0.0;
    double gasConstant = 0.0;  // J/(mol K), the one the EOS was fitted with
    double Tred = 0.0;         // reducing temperature, K
    double rhoRed = 0.0;       // reducing density, mol/m3
    double pRed_Pa = 0.0;      // pressure given with the reducing state (the critical one where none is)
    double Tcrit = 0.0;        // published critical point
    double pcrit_Pa = 0.0;
    double rhoCrit = 0.0;
    double Ttriple = 0.0;
    double Tnbp = 0.0;  // 0 when the fluid has no normal boiling point
    double acentricFactor = 0.0;
    double dipoleMoment_D = 0.0;  // 0 when unknown

    double Tmin = 0.0;  // validity of the EOS
    double Tmax = 0.0;
    double pmax_Pa = 0.0;
    double rhoMax = 0.0;

    ResidualHelmholtz residual;
    IdealHelmholtz ideal;

    Ancillary pSat;  // p_sat, or p_bubble for pseudo-pure blends
    Ancillary pDew;  // p_dew for pseudo-pure blends, else = pSat
    Ancillary rhoSatLiquid;
    Ancillary rhoSatVapor;

    nlohmann::json transport;          // the "transport" object as stored, or null
    std::string recommendedReference;  // "IIR", "NBP", ...
};

// Reads the default EOS of a fluid description. Throws FluidDataError naming
// `origin` and the offending field.
PureFluidData parsePureFluid(const nlohmann::json& fluid, const std::string& origin);

// The description with only its default equation of state kept.
nlohmann::json withDefaultEosOnly(const nlohmann::json& fluid);

}  // namespace fluidcore

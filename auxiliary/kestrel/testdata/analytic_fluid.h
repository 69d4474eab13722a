// A small analytic fluid for the solver's tests: constant latent heat,
// liquid and ideal-gas vapour with equal constant heat capacities, so that
// the Clausius-Clapeyron saturation curve is exact and every flash has a
// closed form. Engine units (K, kPa, mol/dm3, J/mol, J/(mol K)).
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "auxiliary/kestrel/fluid_library.h"

namespace auxiliary::testing {

// Keeps a table of fluids and the index of the current one; setupRefrigerant moves the index and
// the other property calls compute from it. Enthalpy and entropy are zero for liquid at T0, and
// liquid properties do not depend on pressure. The flashes first find the saturation state at the
// given pressure, then hand over to vapour, liquid or twoPhase, which fill the whole output.
// Failures come back as a Status with a nonzero error, not as exceptions.
class AnalyticFluid final : public FluidLibrary {
public:
    static constexpr double kGas = 8.314462618;
    struct Fluid {
        std::string name;
        double molarMass_gmol;
        double latentHeat_Jmol;
        double heatCapacity_JmolK;
        double referencePressure_kPa;  // saturation pressure at 273.15 K
        double maximumTemperature_K;
    };

    // The index starts at 0, so R134a is current until a setup succeeds with another name.
    AnalyticFluid() {
        m_fluids = {{"R134a", 102.03, 22000.0, 90.0, 290.0, 450.0}, {"R22", 86.47, 20000.0, 70.0, 500.0, 450.0}};
    }

    // Calls in order, for tests of the call sequence.
    std::vector<std::string> calls;
    // Makes the n-th saturation-at-pressure call (1-based) fail.
    int failingSaturationAtPressureCall = 0;
    // Error codes handed to reportError, in call order.
    std::vector<int> reportedErrors;

    // Matches the name without its trailing blanks. "FAIL1" gives error 1 on purpose, and an
    // unknown name gives error 100; both leave the fluid chosen before in place.
    Status setupRefrigerant(const std::string& name80) override {
        calls.push_back("setup");
        // For an all-blank name the search returns npos, and npos + 1 wraps to 0, which gives an
        // empty name.
        std::string name = name80.substr(0, name80.find_last_not_of(' ') + 1);
        if (name == "FAIL1")
            return {1, "error number 1"};
        for (std::size_t i = 0; i < m_fluids.size(); ++i)
            if (m_fluids[i].name == name) {
                m_current = static_cast<int>(i);
                return {};
            }
        return {100, "cannot open " + name};
    }
    double molarMass_gmol() override { return fluid().molarMass_gmol; }

    Status saturationAtTemperature(double t, int, SaturationState& out) override {
        calls.push_back("satt");
        // Cleared before the check, so a failed call leaves no values from an earlier state in the
        // caller's struct.
        out = {};
        if (Status s = checkT(t); s.error)
            return s;
        out.temperature_K = t;
        out.pressure_kPa = psat(t);
        out.liquidDensity_molL = kLiquidDensity;
        out.vapourDensity_molL = out.pressure_kPa / (kGas * t);
        return {};
    }
    Status saturationAtPressure(double p, int, SaturationState& out) override {
        calls.push_back("satp");
        out = {};
        // The current call is already in the list, so the first one counts as 1 and the default of
        // 0 never matches. Calls logged as "satpall" are not counted.
        if (std::count(calls.begin(), calls.end(), "satp") == failingSaturationAtPressureCall)
            return {7, "no convergence"};
        if (p <= 0)
            return {6, "bad pressure"};
        out.pressure_kPa = p;
        out.temperature_K = tsat(p);
        out.liquidDensity_molL = kLiquidDensity;
        out.vapourDensity_molL = p / (kGas * out.temperature_K);
        return {};
    }
    Status saturationProperties(double p, SaturationAtPressure& out) override {
        calls.push_back("satpall");
        out = {};
        if (p <= 0)
            return {6, "bad pressure"};
        // Both phases share this one temperature, since the fluid has no glide.
        const double t = tsat(p);
        out.liquidEnthalpy_Jmol = hLiquid(t);
        out.vapourEnthalpy_Jmol = hVapour(t);
        out.liquidEntropy_JmolK = sLiquid(t);
        out.vapourEntropy_JmolK = sVapour(t, p);
        return {};
    }
    Status flashTP(double t, double p, FlashState& out) override {
        calls.push_back("tp");
        out = {};
        if (Status s = checkT(t); s.error)
            return s;
        const double ts = tsat(p);
        out.temperature_K = t;
        // Exactly at saturation the state counts as liquid, but with quality 0 in place of the
        // subcooled marker that liquid() sets.
        if (t > ts) {
            vapour(t, p, out);
        } else {
            liquid(t, out);
            if (t == ts)
                out.quality = 0.0;
        }
        return {};
    }
    // Picks the region by comparing s with the saturated liquid and vapour entropies at p; values
    // equal to either limit go to the single-phase branches.
    Status flashPS(double p, double s, FlashState& out) override {
        calls.push_back("ps");
        out = {};
        const double ts = tsat(p), sl = sLiquid(ts), sv = sVapour(ts, p);
        if (s >= sv) {
            // sVapour solved for the temperature; the pressure term has to be added back before
            // dividing by the heat capacity.
            const double t = T0 * std::exp((s - fluid().latentHeat_Jmol / T0 + kGas * std::log(p / p0())) / c());
            if (Status st = checkT(t); st.error)
                return st;
            vapour(t, p, out);
        } else if (s <= sl) {
            liquid(T0 * std::exp(s / c()), out);
        } else {
            // Linear share between the two saturation entropies, so the quality lies strictly
            // between 0 and 1 here.
            twoPhase(ts, p, (s - sl) / (sv - sl), out);
        }
        return {};
    }
    Status flashPH(double p, double h, FlashState& out) override {
        calls.push_back("ph");
        out = {};
        const double ts = tsat(p), hl = hLiquid(ts), hv = hVapour(ts);
        if (h >= hv) {
            // hVapour solved for the temperature. For R134a, h = 22900 at 290 kPa gives 273.15 +
            // 900 / 90 = 283.15 K.
            const double t = T0 + (h - fluid().latentHeat_Jmol) / c();
            if (Status st = checkT(t); st.error)
                return st;
            vapour(t, p, out);
        } else if (h <= hl) {
            liquid(T0 + h / c(), out);
        } else {
            // For R134a at 290 kPa saturation is at 273.15 K, where hl = 0 and hv = 22000, so h =
            // 5500 gives a quality of 0.25.
            twoPhase(ts, p, (h - hl) / (hv - hl), out);
        }
        return {};
    }
    void reportError(const Status& status) override { reportedErrors.push_back(status.error); }

    // Closed forms the tests use as expectations.
    double psat(double t) const { return p0() * std::exp(-fluid().latentHeat_Jmol / kGas * (1.0 / t - 1.0 / T0)); }
    // Exact inverse of psat: at the reference pressure the logarithm is zero and the result is T0.
    double tsat(double p) const { return 1.0 / (1.0 / T0 - kGas / fluid().latentHeat_Jmol * std::log(p / p0())); }
    double hLiquid(double t) const { return c() * (t - T0); }
    double hVapour(double t) const { return fluid().latentHeat_Jmol + c() * (t - T0); }
    double sLiquid(double t) const { return c() * std::log(t / T0); }
    // On the saturation curve the pressure term turns latentHeat / T0 into latentHeat / t, so
    // vapour and liquid entropy differ by exactly latentHeat / t, consistent with the enthalpies.
    double sVapour(double t, double p) const {
        return fluid().latentHeat_Jmol / T0 + c() * std::log(t / T0) - kGas * std::log(p / p0());
    }
    const Fluid& fluid() const { return m_fluids[static_cast<std::size_t>(m_current)]; }

    static constexpr double T0 = 273.15;
    static constexpr double kLiquidDensity = 12.0;

private:
    double c() const { return fluid().heatCapacity_JmolK; }
    double p0() const { return fluid().referencePressure_kPa; }
    // The maximum temperature itself is still accepted.
    Status checkT(double t) const {
        if (t > fluid().maximumTemperature_K)
            return {2, "temperature above the maximum"};
        if (t <= 0)
            return {6, "bad temperature"};
        return {};
    }
    void vapour(double t, double p, FlashState& out) const {
        out.temperature_K = t;
        // With a single phase present, all three densities carry the same value.
        out.density_molL = out.liquidDensity_molL = out.vapourDensity_molL = p / (kGas * t);
        // Lies outside 0 to 1 and so marks vapour; liquid() uses the negative value.
        out.quality = 998;
        out.enthalpy_Jmol = hVapour(t);
        out.entropy_JmolK = sVapour(t, p);
    }
    void liquid(double t, FlashState& out) const {
        out.temperature_K = t;
        out.density_molL = out.liquidDensity_molL = out.vapourDensity_molL = kLiquidDensity;
        out.quality = -998;
        out.enthalpy_Jmol = hLiquid(t);
        out.entropy_JmolK = sLiquid(t);
    }
    void twoPhase(double t, double p, double q, FlashState& out) const {
        out.temperature_K = t;
        out.liquidDensity_molL = kLiquidDensity;
        out.vapourDensity_molL = p / (kGas * t);
        // Molar volumes add in proportion to the quality, densities do not: with q = 0.5, liquid
        // at 12 and vapour at 0.1 the mixture has about 0.198 mol/dm3.
        out.density_molL = 1.0 / ((1 - q) / out.liquidDensity_molL + q / out.vapourDensity_molL);
        out.quality = q;
        out.enthalpy_Jmol = hLiquid(t) + q * (hVapour(t) - hLiquid(t));
        out.entropy_JmolK = sLiquid(t) + q * (sVapour(t, p) - sLiquid(t));
    }

    std::vector<Fluid> m_fluids;
    int m_current = 0;
};

}  // namespace auxiliary::testing

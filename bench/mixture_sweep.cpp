// Dense sweep over every blend of the data set (not a unit test: minutes in a
// sanitized build). For each blend: the critical point; bubble and dew points
// from the lowest to near the critical temperature, by T and by p; TP flashes
// in the liquid, the two-phase region, the vapour and around the critical
// point; PH and PS round trips.
// Prints every failure and exits with 1 when there was one.
//   mixture_sweep [blend ...]
#include "fluidcore/mixture/mixture_fluid.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

using namespace fluidcore::mixture;

namespace {

// Sweeps one blend after another and keeps going after a failure, so that a single run shows them
// all. sweep builds the model, walks the saturation range, then tries grids of states near and
// above the critical point, handing flash results to roundTrip. Numeric comparisons go through
// check and exceptions are caught close to the state that raised them; both end in fail. The two
// counters are shared by all blends, and main turns them into the summary line and the exit code.
int g_failures = 0;
int g_checks = 0;

// Also called directly for exceptions, which raise the failure count without adding to the number
// of checks.
void fail(const std::string& blend, const std::string& what) {
    ++g_failures;
    std::printf("FAIL %s: %s\n", blend.c_str(), what.c_str());
}

// The values a and b are only printed, never compared here; the caller has already decided ok.
void check(const std::string& blend, bool ok, const char* what, double a, double b) {
    ++g_checks;
    if (!ok) {
        char buf[300];
        std::snprintf(buf, sizeof buf, "%s (%.10g, %.10g)", what, a, b);
        fail(blend, buf);
    }
}

// Takes a state from a TP flash and recovers its temperature from pressure and enthalpy, then from
// pressure and entropy. Only T is compared, to 1e-6 K; the qualities appear in the message to show
// a change of phase. A NaN temperature fails too, since its comparison is false. Exceptions pass
// to the caller.
void roundTrip(const std::string& n, const MixtureFluid& f, const FlashResult& r) {
    const FlashResult ph = f.flashPH(r.p, r.h);
    const FlashResult ps = f.flashPS(r.p, r.s);
    char what[160];
    std::snprintf(what, sizeof what, "PH round trip T at p = %.8g Pa, quality %g -> %g", r.p, r.quality,
                  ph.quality);
    check(n, std::abs(ph.T - r.T) < 1e-6, what, ph.T, r.T);
    std::snprintf(what, sizeof what, "PS round trip T at p = %.8g Pa, quality %g -> %g", r.p, r.quality,
                  ps.quality);
    check(n, std::abs(ps.T - r.T) < 1e-6, what, ps.T, r.T);
}

void sweep(const std::string& n) {
    std::unique_ptr<MixtureFluid> fp;
    const auto t0 = std::chrono::steady_clock::now();
    // Without a model nothing else can be tested, so a failed set-up ends this blend only and main
    // goes on to the next.
    try {
        fp = std::make_unique<MixtureFluid>(buildBlendDocument(CALYX_FLUIDS_DIR, n));
    } catch (const std::exception& e) {
        fail(n, std::string("set-up: ") + e.what());
        return;
    }
    // Covers both building the document and constructing the model.
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    const MixtureFluid& f = *fp;
    const BlendLimits& l = f.limits();
    ++g_checks;
    if (!f.constants().criticalPointConverged)
        fail(n, "critical point did not converge (the end of the bubble curve stands in for it)");
    const int nT = 40;
    for (int k = 0; k <= nT; ++k) {
        // Gives 41 temperatures: k = 0 is Tmin, k = 20 is halfway, and k = 40 uses 0.999 instead
        // of 1 to stay just below the upper end of the saturation range.
        const double frac = k < nT ? double(k) / nT : 0.999;
        const double T = l.Tmin_K + frac * (l.TmaxSaturation_K - l.Tmin_K);
        // An exception drops the remaining checks at this temperature only; the loop continues
        // with the next one.
        try {
            const SaturationPoint b = f.saturationAtT(T, SaturationSide::Bubble);
            const SaturationPoint d = f.saturationAtT(T, SaturationSide::Dew);
            // One test covers four values, because a NaN or infinity in any term makes the sum
            // non-finite.
            check(n, std::isfinite(b.p + d.p + b.liquid.h + d.vapour.h), "finite saturation", b.p, d.p);
            // The relative slack of 1e-9 lets the two pressures coincide within rounding.
            check(n, b.p >= d.p * (1 - 1e-9), "bubble pressure >= dew pressure", b.p, d.p);
            const SaturationPoint bp = f.saturationAtP(b.p, SaturationSide::Bubble);
            const SaturationPoint dp = f.saturationAtP(d.p, SaturationSide::Dew);
            check(n, std::abs(bp.T - T) < 1e-7, "bubble T(p(T))", bp.T, T);
            check(n, std::abs(dp.T - T) < 1e-7, "dew T(p(T))", dp.T, T);
            for (double q : {0.05, 0.5, 0.95}) {
                // Interpolates in the logarithm of pressure from bubble (q = 0) to dew (q = 1).
                // With 1000 and 900 kPa, q = 0.5 gives their geometric mean, about 948.7 kPa.
                const double p = std::exp(std::log(b.p) + q * (std::log(d.p) - std::log(b.p)));
                // Where bubble and dew pressures meet, no pressure lies strictly between them and
                // there is no two-phase state to test.
                if (!(p < b.p && p > d.p))
                    continue;
                const FlashResult two = f.flashTP(T, p);
                check(n, two.quality >= 0 && two.quality <= 1, "two-phase quality", two.quality, p);
                roundTrip(n, f, two);
            }
            // Pressures above the bubble point at the same T give liquid. When 3.0 times exceeds
            // the pressure limit, 1.2 times may still fit, hence continue and not break.
            for (double fp2 : {3.0, 1.2}) {
                if (b.p * fp2 > l.pmax_Pa)
                    continue;
                const FlashResult liq = f.flashTP(T, b.p * fp2);
                check(n, liq.quality == kLiquidQuality, "liquid quality", liq.quality, b.p * fp2);
                roundTrip(n, f, liq);
            }
            // Below the dew pressure and 5 K warmer, so the state is clear of the dew curve on the
            // vapour side.
            for (double fp2 : {0.8, 0.2}) {
                const FlashResult vap = f.flashTP(T + 5, d.p * fp2);
                check(n, vap.quality == kVapourQuality, "vapour quality", vap.quality, d.p * fp2);
                roundTrip(n, f, vap);
            }
        } catch (const std::exception& e) {
            char buf[40];
            std::snprintf(buf, sizeof buf, "T = %.6g K: ", T);
            fail(n, buf + std::string(e.what()));
        }
    }
    // Around the critical point, where the traced curves have ended: TP
    // flashes decide the phase by a stability test there.
    for (double fT : {0.995, 1.0, 1.005, 1.02}) {
        // No phase is asserted on this grid; a point passes when nothing throws and both round
        // trips return its temperature.
        for (double fpc : {0.9, 0.97, 0.995, 1.0, 1.005, 1.03}) {
            const double T = f.constants().Tcrit_K * fT, p = f.constants().pcrit_Pa * fpc;
            if (T > l.Tmax_K || p > l.pmax_Pa)
                continue;
            try {
                // The TP flash is evaluated inside the try as well, so its own exceptions are
                // reported with this T and p.
                roundTrip(n, f, f.flashTP(T, p));
            } catch (const std::exception& e) {
                char buf[80];
                std::snprintf(buf, sizeof buf, "near-critical T = %.8g K, p = %.8g Pa: ", T, p);
                fail(n, buf + std::string(e.what()));
            }
        }
    }
    // Supercritical states.
    for (double fT : {1.05, 1.3}) {
        for (double fpc : {0.5, 1.2, 2.0}) {
            const double T = f.constants().Tcrit_K * fT, p = f.constants().pcrit_Pa * fpc;
            if (T > l.Tmax_K || p > l.pmax_Pa)
                continue;
            try {
                roundTrip(n, f, f.flashTP(T, p));
            } catch (const std::exception& e) {
                fail(n, std::string("supercritical: ") + e.what());
            }
        }
    }
    std::printf("%-7s set-up %6.1f ms  Tmin %.2f  Tsat,max %.2f  Tc %.2f K  pc %.1f kPa\n", n.c_str(), ms, l.Tmin_K,
                l.TmaxSaturation_K, f.constants().Tcrit_K, f.constants().pcrit_Pa / 1e3);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i)
        names.push_back(argv[i]);
    // Blends named on the command line replace the full list.
    if (names.empty())
        names = modelableBlends(CALYX_FLUIDS_DIR);
    for (const auto& n : names)
        sweep(n);
    std::printf("%d checks, %d failures\n", g_checks, g_failures);
    return g_failures == 0 ? 0 : 1;
}

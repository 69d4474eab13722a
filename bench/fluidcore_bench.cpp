// Speed of the property engine per call, on the operations and input ranges
// of the reference timing (data/refdata/speed.md: 64 distinct points per
// operation, cycled so that no call repeats the previous state), with its
// medians beside the results (counter anchor_us).
#include <benchmark/benchmark.h>

#include <array>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fluidcore/fluid_data.h"
#include "fluidcore/pure_fluid.h"

namespace {

using fluidcore::PureFluid;

// The reference timing's medians (data/refdata/speed.md, us per call), shown
// beside each result as the counter anchor_us.
enum Operation { kSaturationT, kFlashTP, kFlashPHTwoPhase, kFlashPHVapour, kFlashPSVapour, kFullSetTP };
const std::map<std::string, std::array<double, 6>> kAnchor = {{"R32", {0.24, 3.00, 1.28, 20.09, 21.24, 8.34}},
                                                              {"R134a", {0.23, 3.24, 1.47, 22.83, 21.06, 4.78}},
                                                              {"R290", {0.24, 3.03, 1.32, 29.57, 23.38, 4.75}}};

void showAnchor(benchmark::State& state, const char* id, Operation op) {
    const auto it = kAnchor.find(id);
    if (it != kAnchor.end())
        state.counters["anchor_us"] = it->second[op];
}

const PureFluid& fluid(const std::string& id) {
    static std::map<std::string, std::unique_ptr<PureFluid>> cache;
    auto& slot = cache[id];
    if (!slot) {
        std::ifstream in(std::string(CALYX_FLUIDS_DIR) + "/pure/" + id + ".json");
        slot = std::make_unique<PureFluid>(fluidcore::parsePureFluid(nlohmann::json::parse(in), id));
    }
    return *slot;
}

constexpr int kPoints = 64;

std::vector<double> span(double from, double to) {
    std::vector<double> v(kPoints);
    for (int i = 0; i < kPoints; ++i)
        v[i] = from + (to - from) * i / (kPoints - 1);
    return v;
}

// Saturation at T = -20 .. +10 C.
void SaturationT(benchmark::State& state, const char* id) {
    const PureFluid& f = fluid(id);
    showAnchor(state, id, kSaturationT);
    const auto T = span(253.15, 283.15);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.saturationAtT(T[i], fluidcore::SaturationSide::Bubble));
        i = (i + 1) % kPoints;
    }
}

struct VapourPoints {
    double p;
    std::vector<double> T, h, s, hTwoPhase;
};

// p = dew pressure at -10 C; vapour 5..35 K above it; two-phase 10..90 %.
VapourPoints points(const PureFluid& f) {
    VapourPoints v;
    const auto sat = f.saturationAtT(263.15, fluidcore::SaturationSide::Dew);
    v.p = sat.p;
    v.T = span(263.15 + 5.0, 263.15 + 35.0);
    for (double T : v.T) {
        const auto r = f.flashTP(T, v.p);
        v.h.push_back(r.h);
        v.s.push_back(r.s);
    }
    const double hL = f.phaseAt(263.15, sat.rhoLiquid).h, hV = f.phaseAt(263.15, sat.rhoVapor).h;
    for (double q : span(0.1, 0.9))
        v.hTwoPhase.push_back(hL + q * (hV - hL));
    return v;
}

void FlashTPVapour(benchmark::State& state, const char* id) {
    const PureFluid& f = fluid(id);
    showAnchor(state, id, kFlashTP);
    const VapourPoints v = points(f);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.flashTP(v.T[i], v.p));
        i = (i + 1) % kPoints;
    }
}

void FlashPHTwoPhase(benchmark::State& state, const char* id) {
    const PureFluid& f = fluid(id);
    showAnchor(state, id, kFlashPHTwoPhase);
    const VapourPoints v = points(f);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.flashPH(v.p, v.hTwoPhase[i]));
        i = (i + 1) % kPoints;
    }
}

void FlashPHVapour(benchmark::State& state, const char* id) {
    const PureFluid& f = fluid(id);
    showAnchor(state, id, kFlashPHVapour);
    const VapourPoints v = points(f);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.flashPH(v.p, v.h[i]));
        i = (i + 1) % kPoints;
    }
}

void FlashPSVapour(benchmark::State& state, const char* id) {
    const PureFluid& f = fluid(id);
    showAnchor(state, id, kFlashPSVapour);
    const VapourPoints v = points(f);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.flashPS(v.p, v.s[i]));
        i = (i + 1) % kPoints;
    }
}

// The reference timing's "PT + full set": a TP flash returns h, s, cv, cp and
// w; viscosity and thermal conductivity follow at its state.
void FullSetTP(benchmark::State& state, const char* id) {
    const PureFluid& f = fluid(id);
    showAnchor(state, id, kFullSetTP);
    const VapourPoints v = points(f);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto r = f.flashTP(v.T[i], v.p);
        const auto t = f.transportAt(r.T, r.rho);
        benchmark::DoNotOptimize(r.h + r.s + r.cp + r.cv + r.w + t.viscosity + t.conductivity);
        i = (i + 1) % kPoints;
    }
}

// Viscosity and thermal conductivity alone at the same vapour states.
void Transport(benchmark::State& state, const char* id) {
    const PureFluid& f = fluid(id);
    const VapourPoints v = points(f);
    std::vector<double> rho;
    for (double T : v.T)
        rho.push_back(f.flashTP(T, v.p).rho);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.transportAt(v.T[i], rho[i]));
        i = (i + 1) % kPoints;
    }
}

// Viscosity and thermal conductivity of dilute vapour below 0.7 Tc, where
// a corresponding-states model's conformal state is found from its
// zero-density limit: 64 vapour states at half the saturation pressure, 0.2 K
// apart from 0.6 Tc, one after another as a table or a cycle asks for them.
void TransportDiluteVapour(benchmark::State& state, const char* id) {
    const PureFluid& f = fluid(id);
    std::vector<double> T, rho;
    for (int i = 0; i < kPoints; ++i) {
        T.push_back(0.6 * f.constants().Tcrit + 0.2 * i);
        rho.push_back(f.flashTP(T.back(), 0.5 * f.saturationAtT(T.back(), fluidcore::SaturationSide::Dew).p).rho);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.transportAt(T[i], rho[i]));
        i = (i + 1) % kPoints;
    }
}

// One evaluation of the residual and of the ideal-gas part with all
// derivatives, near the vapour states above.
void Residual(benchmark::State& state, const char* id) {
    const PureFluid& f = fluid(id);
    const auto tau = span(f.Tred() / 298.0, f.Tred() / 268.0);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.alphar(tau[i], 0.02));
        i = (i + 1) % kPoints;
    }
}

void Ideal(benchmark::State& state, const char* id) {
    const PureFluid& f = fluid(id);
    const auto tau = span(f.Tred() / 298.0, f.Tred() / 268.0);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.alpha0(tau[i], 0.02));
        i = (i + 1) % kPoints;
    }
}

void SetUp(benchmark::State& state, const char* id) {
    std::ifstream in(std::string(CALYX_FLUIDS_DIR) + "/pure/" + id + ".json");
    const auto json = nlohmann::json::parse(in);
    for (auto _ : state) {
        PureFluid f(fluidcore::parsePureFluid(json, id));
        benchmark::DoNotOptimize(f.limits());
    }
}

#define FLUIDCORE_BENCH_ALL(fluidName)                         \
    BENCHMARK_CAPTURE(SaturationT, fluidName, #fluidName);     \
    BENCHMARK_CAPTURE(FlashTPVapour, fluidName, #fluidName);   \
    BENCHMARK_CAPTURE(FlashPHTwoPhase, fluidName, #fluidName); \
    BENCHMARK_CAPTURE(FlashPHVapour, fluidName, #fluidName);   \
    BENCHMARK_CAPTURE(FlashPSVapour, fluidName, #fluidName);   \
    BENCHMARK_CAPTURE(FullSetTP, fluidName, #fluidName);       \
    BENCHMARK_CAPTURE(Transport, fluidName, #fluidName);       \
    BENCHMARK_CAPTURE(Residual, fluidName, #fluidName);        \
    BENCHMARK_CAPTURE(Ideal, fluidName, #fluidName);           \
    BENCHMARK_CAPTURE(SetUp, fluidName, #fluidName)->Unit(benchmark::kMillisecond)

FLUIDCORE_BENCH_ALL(R134a);
FLUIDCORE_BENCH_ALL(R32);
FLUIDCORE_BENCH_ALL(R290);
// Fluids whose viscosity (R143a) or conductivity (R32) is a corresponding-states model.
BENCHMARK_CAPTURE(TransportDiluteVapour, R143a, "R143a");
BENCHMARK_CAPTURE(TransportDiluteVapour, R32, "R32");

}  // namespace

BENCHMARK_MAIN();

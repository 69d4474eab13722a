// Speed of the property engine per call, on the operations and input ranges
// of the reference timing (64 distinct points per operation, cycled so that
// no call repeats the previous state).
#include <benchmark/benchmark.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fluidcore/fluid_data.h"
#include "fluidcore/pure_fluid.h"

namespace {

using fluidcore::PureFluid;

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
    const VapourPoints v = points(f);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.flashTP(v.T[i], v.p));
        i = (i + 1) % kPoints;
    }
}

void FlashPHTwoPhase(benchmark::State& state, const char* id) {
    const PureFluid& f = fluid(id);
    const VapourPoints v = points(f);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.flashPH(v.p, v.hTwoPhase[i]));
        i = (i + 1) % kPoints;
    }
}

void FlashPHVapour(benchmark::State& state, const char* id) {
    const PureFluid& f = fluid(id);
    const VapourPoints v = points(f);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.flashPH(v.p, v.h[i]));
        i = (i + 1) % kPoints;
    }
}

void FlashPSVapour(benchmark::State& state, const char* id) {
    const PureFluid& f = fluid(id);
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

}  // namespace

BENCHMARK_MAIN();

// Speed of the blend model per call (true mixtures R410A, R407C, R448A, R454B), on
// the operations and input ranges of the reference timing: 64 distinct
// points per operation, cycled so that no call repeats the previous state.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fluidcore/fluid_file.h"
#include "fluidcore/mixture/mixture_fluid.h"

namespace {

using fluidcore::mixture::MixtureFluid;
using fluidcore::mixture::SaturationSide;

const MixtureFluid& blend(const std::string& name) {
    static std::map<std::string, std::unique_ptr<MixtureFluid>> cache;
    auto& slot = cache[name];
    if (!slot)
        slot = std::make_unique<MixtureFluid>(fluidcore::mixture::buildBlendDocument(CALYX_FLUIDS_DIR, name));
    return *slot;
}

constexpr int kPoints = 64;

std::vector<double> span(double from, double to) {
    std::vector<double> v(kPoints);
    for (int i = 0; i < kPoints; ++i)
        v[i] = from + (to - from) * i / (kPoints - 1);
    return v;
}

// The reference timing's medians for its true-mixture R410A (data/refdata/
// speed.md, us per call), beside the results as the counter anchor_us: far
// slower than this engine (its PH and PS flashes bracket on full TP flashes).
void showAnchor(benchmark::State& state, const char* name, double us) {
    if (std::string(name) == "R410A")
        state.counters["anchor_us"] = us;
}

// Set-up: document parsing, curve tracing, critical point, reference state.
void SetUp(benchmark::State& state, const char* name) {
    const nlohmann::json doc = fluidcore::mixture::buildBlendDocument(CALYX_FLUIDS_DIR, name);
    for (auto _ : state)
        benchmark::DoNotOptimize(MixtureFluid(doc));
}

// The staged fluid file of a blend as the program reads it: loaded for its
// constants and limits only (what the refrigerant database does for every
// fluid), and loaded then flashed once (the first property call sets the
// blend up, from what its file's set-up record holds).
void LoadConstants(benchmark::State& state, const char* name) {
    const std::string path = std::string(CALYX_DATA_BIN) + "/Fluids_int/" + name + ".idx";
    for (auto _ : state) {
        const auto model = fluidcore::loadFluidFile(path);
        benchmark::DoNotOptimize(model->constants().Tcrit + model->limits().pmin);
    }
}

void FirstFlashAfterLoad(benchmark::State& state, const char* name) {
    const std::string path = std::string(CALYX_DATA_BIN) + "/Fluids_int/" + name + ".idx";
    for (auto _ : state) {
        const auto model = fluidcore::loadFluidFile(path);
        const double p = 0.5 * (model->limits().pmin + model->constants().pcrit);
        benchmark::DoNotOptimize(model->flashTP(model->limits().Tmax - 10.0, p));
    }
}

// Bubble or dew point at T = -20 .. +10 C.
void SaturationT(benchmark::State& state, const char* name, SaturationSide side) {
    const MixtureFluid& f = blend(name);
    showAnchor(state, name, side == SaturationSide::Bubble ? 148.96 : 182.01);
    const auto T = span(253.15, 283.15);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.saturationAtT(T[i], side));
        i = (i + 1) % kPoints;
    }
}

// Bubble or dew point at the pressures of -20 .. +10 C.
void SaturationP(benchmark::State& state, const char* name, SaturationSide side) {
    const MixtureFluid& f = blend(name);
    std::vector<double> p;
    for (double T : span(253.15, 283.15))
        p.push_back(f.saturationAtT(T, side).p);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.saturationAtP(p[i], side));
        i = (i + 1) % kPoints;
    }
}

struct Points {
    double p;
    std::vector<double> T, h, s, hTwoPhase, sTwoPhase;
};

// p = dew pressure at -10 C; vapour 5..35 K above the dew point; two-phase
// 10..90 % of the way from the bubble-point to the dew-point enthalpy.
Points points(const MixtureFluid& f) {
    Points v;
    const auto dew = f.saturationAtT(263.15, SaturationSide::Dew);
    v.p = dew.p;
    const auto bub = f.saturationAtP(v.p, SaturationSide::Bubble);
    v.T = span(dew.T + 5.0, dew.T + 35.0);
    for (double T : v.T) {
        const auto r = f.flashTP(T, v.p);
        v.h.push_back(r.h);
        v.s.push_back(r.s);
    }
    for (double q : span(0.1, 0.9)) {
        v.hTwoPhase.push_back(bub.liquid.h + q * (dew.vapour.h - bub.liquid.h));
        v.sTwoPhase.push_back(bub.liquid.s + q * (dew.vapour.s - bub.liquid.s));
    }
    return v;
}

void FlashTP(benchmark::State& state, const char* name) {
    const MixtureFluid& f = blend(name);
    showAnchor(state, name, 386.72);
    const Points v = points(f);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.flashTP(v.T[i], v.p));
        i = (i + 1) % kPoints;
    }
}

void FlashPH(benchmark::State& state, const char* name, bool twoPhase) {
    const MixtureFluid& f = blend(name);
    showAnchor(state, name, twoPhase ? 118139.80 : 17665.73);
    const Points v = points(f);
    const auto& h = twoPhase ? v.hTwoPhase : v.h;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.flashPH(v.p, h[i]));
        i = (i + 1) % kPoints;
    }
}

void FlashPS(benchmark::State& state, const char* name, bool twoPhase) {
    const MixtureFluid& f = blend(name);
    if (!twoPhase)
        showAnchor(state, name, 18305.68);
    const Points v = points(f);
    const auto& s = twoPhase ? v.sTwoPhase : v.s;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.flashPS(v.p, s[i]));
        i = (i + 1) % kPoints;
    }
}

#define BLEND_BENCHMARKS(NAME)                                                                                   \
    BENCHMARK_CAPTURE(SetUp, NAME, #NAME)->Unit(benchmark::kMillisecond);                                        \
    BENCHMARK_CAPTURE(LoadConstants, NAME, #NAME)->Unit(benchmark::kMicrosecond);                                \
    BENCHMARK_CAPTURE(FirstFlashAfterLoad, NAME, #NAME)->Unit(benchmark::kMillisecond);                          \
    BENCHMARK_CAPTURE(SaturationT, NAME##_bubble, #NAME, SaturationSide::Bubble)->Unit(benchmark::kMicrosecond); \
    BENCHMARK_CAPTURE(SaturationT, NAME##_dew, #NAME, SaturationSide::Dew)->Unit(benchmark::kMicrosecond);       \
    BENCHMARK_CAPTURE(SaturationP, NAME##_bubble, #NAME, SaturationSide::Bubble)->Unit(benchmark::kMicrosecond); \
    BENCHMARK_CAPTURE(SaturationP, NAME##_dew, #NAME, SaturationSide::Dew)->Unit(benchmark::kMicrosecond);       \
    BENCHMARK_CAPTURE(FlashTP, NAME##_vapour, #NAME)->Unit(benchmark::kMicrosecond);                             \
    BENCHMARK_CAPTURE(FlashPH, NAME##_vapour, #NAME, false)->Unit(benchmark::kMicrosecond);                      \
    BENCHMARK_CAPTURE(FlashPH, NAME##_twophase, #NAME, true)->Unit(benchmark::kMicrosecond);                     \
    BENCHMARK_CAPTURE(FlashPS, NAME##_vapour, #NAME, false)->Unit(benchmark::kMicrosecond);                      \
    BENCHMARK_CAPTURE(FlashPS, NAME##_twophase, #NAME, true)->Unit(benchmark::kMicrosecond)

BLEND_BENCHMARKS(R410A);
BLEND_BENCHMARKS(R407C);
BLEND_BENCHMARKS(R448A);
BLEND_BENCHMARKS(R454B);
// One of the blends whose lower limit lies above its liquids' separation.
BENCHMARK_CAPTURE(SetUp, R417A, "R417A")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadConstants, R417A, "R417A")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FirstFlashAfterLoad, R417A, "R417A")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

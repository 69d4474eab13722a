// Cost of the C routines as kestrel and libthermolink.so call them (units,
// compositions and error texts included), R134a, same points as
// bench_fluidcore: saturation at -20..+10 C, vapour 5..35 K above the dew
// point at -10 C.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "fluidcore/fluidcore.h"
#include "platform/vector_state_probe.h"

namespace {

constexpr int kPoints = 64;
double z[FLUIDCORE_NC] = {1.0};
double x[FLUIDCORE_NC], y[FLUIDCORE_NC];
char herr[FLUIDCORE_TEXT_LENGTH];

void setUp() {
    static bool done = false;
    if (done)
        return;
    if (chdir(CALYX_DATA_BIN) != 0)
        std::abort();
    std::string path = ".\\Fluids_int\\R134a";
    path.resize(FLUIDCORE_PATH_LENGTH, ' ');
    int ncomp = 0, ierr = 0;
    SETUP_INT(path.data(), FLUIDCORE_PATH_LENGTH, &ncomp, &ierr, herr, FLUIDCORE_TEXT_LENGTH);
    if (ierr != 0)
        std::abort();
    done = true;
}

void SattInt(benchmark::State& state) {
    setUp();
    std::vector<double> T(kPoints);
    for (int i = 0; i < kPoints; ++i)
        T[i] = 253.15 + 30.0 * i / (kPoints - 1);
    int kph = 1, ierr = 0, i = 0;
    double p, dl, dv;
    for (auto _ : state) {
        SATT_INT(&T[i], z, &kph, &p, &dl, &dv, x, y, &ierr, herr, FLUIDCORE_TEXT_LENGTH);
        benchmark::DoNotOptimize(p);
        i = (i + 1) % kPoints;
    }
}

// With the argument 1 the upper vector state is left in use before every
// call, as the desktop program's GUI libraries leave it; the routine clears
// it on entry, so both take the same time.
void PhflshIntVapour(benchmark::State& state) {
    setUp();
    const bool dirty = state.range(0) != 0;
    if (dirty && !platform::probe::canProbeUpperVectorState()) {
        state.SkipWithError("no AVX state to leave in use");
        return;
    }
    double T0 = 263.15, p, dl, dv;
    int kph = 2, ierr = 0;
    SATT_INT(&T0, z, &kph, &p, &dl, &dv, x, y, &ierr, herr, FLUIDCORE_TEXT_LENGTH);
    std::vector<double> h(kPoints);
    for (int i = 0; i < kPoints; ++i) {
        double T = 268.15 + 30.0 * i / (kPoints - 1), d, q, e, s, cv, cp, w;
        TPFLSH_INT(&T, &p, z, &d, &dl, &dv, x, y, &q, &e, &h[i], &s, &cv, &cp, &w, &ierr, herr,
                   FLUIDCORE_TEXT_LENGTH);
    }
    int i = 0;
    for (auto _ : state) {
        double T, d, q, e, s, cv, cp, w;
        if (dirty)
            platform::probe::dirtyUpperVectorState();
        PHFLSH_INT(&p, &h[i], z, &T, &d, &dl, &dv, x, y, &q, &e, &s, &cv, &cp, &w, &ierr, herr,
                   FLUIDCORE_TEXT_LENGTH);
        benchmark::DoNotOptimize(T);
        i = (i + 1) % kPoints;
    }
}

BENCHMARK(SattInt);
BENCHMARK(PhflshIntVapour)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();

// Speed of viscosity and thermal conductivity, alone and with the (T, p)
// flash as in the "PT + full set" anchor of shared/refdata/speed.md: vapour at
// the dew pressure of -10 C with 5-35 K superheat, 64 distinct states.
#include <benchmark/benchmark.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "fluid_data.h"
#include "pure_fluid.h"

namespace {

using fluidcore::PureFluid;

const PureFluid& fluid(const std::string& id) {
  static std::map<std::string, std::unique_ptr<PureFluid>> cache;
  auto& slot = cache[id];
  if (!slot) {
    for (const char* sub : {"/pure/", "/pseudo_pure/"}) {
      std::ifstream in(std::string(CALYX_FLUIDS_DIR) + sub + id + ".json");
      if (!in) continue;
      slot = std::make_unique<PureFluid>(fluidcore::parsePureFluid(nlohmann::json::parse(in), id));
      break;
    }
  }
  return *slot;
}

struct VapourStates {
  double p = 0.0;
  std::vector<double> T, rho;
};

VapourStates vapourStates(const PureFluid& f) {
  VapourStates s;
  const auto sat = f.saturationAtT(263.15, fluidcore::SaturationSide::Dew);
  s.p = sat.p;
  for (int i = 0; i < 64; ++i) {
    const double T = sat.T + 5.0 + 30.0 * i / 63.0;
    s.T.push_back(T);
    s.rho.push_back(f.flashTP(T, s.p).rho);
  }
  return s;
}

void transportOnly(benchmark::State& state, const std::string& id) {
  const PureFluid& f = fluid(id);
  const VapourStates s = vapourStates(f);
  std::size_t i = 0;
  for (auto _ : state) {
    const auto t = f.transportAt(s.T[i], s.rho[i]);
    benchmark::DoNotOptimize(t);
    i = (i + 1) % s.T.size();
  }
}

void flashAndFullSet(benchmark::State& state, const std::string& id) {
  const PureFluid& f = fluid(id);
  const VapourStates s = vapourStates(f);
  std::size_t i = 0;
  for (auto _ : state) {
    const auto r = f.flashTP(s.T[i], s.p);
    const auto t = f.transportAt(r.T, r.rho);
    benchmark::DoNotOptimize(r);
    benchmark::DoNotOptimize(t);
    i = (i + 1) % s.T.size();
  }
}

BENCHMARK_CAPTURE(transportOnly, R32, std::string("R32"));
BENCHMARK_CAPTURE(transportOnly, R134a, std::string("R134a"));
BENCHMARK_CAPTURE(transportOnly, R290, std::string("R290"));
BENCHMARK_CAPTURE(transportOnly, R410A_pseudo, std::string("R410A"));
BENCHMARK_CAPTURE(transportOnly, R22, std::string("R22"));
BENCHMARK_CAPTURE(transportOnly, R1234yf, std::string("R1234yf"));
BENCHMARK_CAPTURE(transportOnly, R744, std::string("R744"));
BENCHMARK_CAPTURE(flashAndFullSet, R32, std::string("R32"));
BENCHMARK_CAPTURE(flashAndFullSet, R134a, std::string("R134a"));
BENCHMARK_CAPTURE(flashAndFullSet, R290, std::string("R290"));
BENCHMARK_CAPTURE(flashAndFullSet, R410A_pseudo, std::string("R410A"));

}  // namespace

BENCHMARK_MAIN();

// Viscosity and thermal conductivity against the reference tables of
// testdata/<fluid>/ (copies of shared/refdata, computed with CoolProp 8.0.1dev
// at commit ea27c63 from the same published correlations; see
// testdata/refdata_README.md), plus a coarse sweep over every fluid file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "fluid_transport.h"
#include "helmholtz_eos_adapter.h"

namespace fluidcore::transport {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

fs::path fluidsDir() { return fs::path(CALYX_FLUIDS_DIR); }

json loadFluidJson(const std::string& id) {
  for (const char* sub : {"pure", "pseudo_pure"}) {
    const fs::path p = fluidsDir() / sub / (id + ".json");
    if (fs::exists(p)) {
      std::ifstream in(p);
      return json::parse(in);
    }
  }
  throw std::runtime_error("no fluid file for " + id);
}

// Every fluid's transport, built once per test program; corresponding-states
// fluids find their reference fluid here.
class Library {
 public:
  explicit Library(TransportOptions options = {}) : m_options(options) {}

  std::shared_ptr<const FluidTransport> get(const std::string& id) {
    if (auto it = m_cache.find(id); it != m_cache.end()) return it->second;
    const json fluid = loadFluidJson(id);
    auto data = std::make_shared<PureFluidData>(parsePureFluid(fluid, id));
    auto eos = std::make_shared<DataHelmholtzEos>(data);
    auto t = FluidTransport::create(transportSource(*data), eos,
                                    [this](const std::string& ref) { return get(ref); }, m_options);
    m_cache[id] = t;
    return t;
  }
  std::shared_ptr<const PureFluidData> data(const std::string& id) {
    return std::make_shared<PureFluidData>(parsePureFluid(loadFluidJson(id), id));
  }

 private:
  TransportOptions m_options;
  std::map<std::string, std::shared_ptr<const FluidTransport>> m_cache;
};

Library& library() {
  static Library lib;
  return lib;
}

// A CSV table of numbers; empty cells are NaN.
struct Table {
  std::map<std::string, std::size_t> column;
  std::vector<std::vector<double>> rows;
  double at(std::size_t row, const std::string& name) const { return rows[row][column.at(name)]; }
};

Table readTable(const fs::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot open " + path.string());
  Table t;
  std::string line;
  std::getline(in, line);
  {
    std::stringstream ss(line);
    std::string cell;
    for (std::size_t i = 0; std::getline(ss, cell, ','); ++i) t.column[cell] = i;
  }
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    std::vector<double> row;
    std::stringstream ss(line);
    std::string cell;
    while (std::getline(ss, cell, ',')) {
      double v = std::numeric_limits<double>::quiet_NaN();
      if (!cell.empty()) {
        std::istringstream cs(cell);
        cs.imbue(std::locale::classic());
        if (!(cs >> v)) v = std::numeric_limits<double>::quiet_NaN();
      }
      row.push_back(v);
    }
    row.resize(t.column.size(), std::numeric_limits<double>::quiet_NaN());
    t.rows.push_back(row);
  }
  return t;
}

// One state of a reference table with its viscosity and conductivity.
struct RefState {
  std::string where;
  double T, rho_molm3, eta_Pas, lambda_WmK;
};

std::vector<RefState> referenceStates(const std::string& folder) {
  const fs::path dir = fs::path(TRANSPORT_TESTDATA_DIR) / folder;
  std::vector<RefState> out;
  const Table sat = readTable(dir / "saturation_T_molar.csv");
  for (std::size_t i = 0; i < sat.rows.size(); ++i) {
    const double T = sat.at(i, "T_K");
    out.push_back({"saturated liquid", T, sat.at(i, "rhoL_mol_dm3") * 1e3, sat.at(i, "etaL_uPa_s") * 1e-6,
                   sat.at(i, "lambdaL_mW_mK") * 1e-3});
    out.push_back({"saturated vapour", T, sat.at(i, "rhoV_mol_dm3") * 1e3, sat.at(i, "etaV_uPa_s") * 1e-6,
                   sat.at(i, "lambdaV_mW_mK") * 1e-3});
  }
  const Table sp = readTable(dir / "single_phase_molar.csv");
  for (std::size_t i = 0; i < sp.rows.size(); ++i)
    out.push_back({"single phase p = " + std::to_string(sp.at(i, "p_kPa")) + " kPa", sp.at(i, "T_K"),
                   sp.at(i, "rho_mol_dm3") * 1e3, sp.at(i, "eta_uPa_s") * 1e-6, sp.at(i, "lambda_mW_mK") * 1e-3});
  return out;
}

struct RefCase {
  const char* folder;      // testdata/<folder>/ (copied from shared/refdata/<folder>/)
  const char* fluid;       // fluid file id
  double etaTolerance;     // relative
  double lambdaTolerance;  // relative
  LennardJonesChoice lj;
};

// Where the reference library uses the same model, agreement is to 1e-6
// relative (the tables carry 12 digits). R22 and R32 conductivities are
// compared with the Lennard-Jones estimates that library uses (Chung), which
// reproduces its numbers; our default differs on purpose (see
// LennardJonesChoice) and is checked in EcsConductivityWithLiteratureParameters.
const RefCase kRefCases[] = {
    {"R134a", "R134a", 1e-6, 1e-6, LennardJonesChoice::literature},
    {"R290", "R290", 1e-6, 1e-6, LennardJonesChoice::literature},
    {"R717", "R717", 1e-6, 1e-6, LennardJonesChoice::literature},
    {"R744", "R744", 1e-6, 1e-6, LennardJonesChoice::literature},
    {"R1234yf", "R1234yf", 1e-6, 1e-6, LennardJonesChoice::literature},
    {"R22", "R22", 1e-6, 1e-6, LennardJonesChoice::chungEstimate},
    {"R32", "R32", 1e-6, 1e-6, LennardJonesChoice::chungEstimate},
    {"R410A_pseudo", "R410A", 1e-6, 1e-6, LennardJonesChoice::literature},
};

TEST(FluidTransport, MatchesReferenceTables) {
  Library chungLibrary(TransportOptions{LennardJonesChoice::chungEstimate});
  for (const RefCase& c : kRefCases) {
    SCOPED_TRACE(c.folder);
    Library& lib = c.lj == LennardJonesChoice::literature ? library() : chungLibrary;
    const auto fluid = lib.get(c.fluid);
    int blanks = 0;
    double worstEta = 0.0, worstLambda = 0.0;
    for (const RefState& s : referenceStates(c.folder)) {
      SCOPED_TRACE(s.where + " T = " + std::to_string(s.T) + " K rho = " + std::to_string(s.rho_molm3));
      TransportValues v;
      ASSERT_NO_THROW(v = fluid->evaluate(s.T, s.rho_molm3));
      if (std::isnan(s.eta_Pas)) {
        ++blanks;
        EXPECT_TRUE(std::isfinite(v.viscosity_Pas) && v.viscosity_Pas > 0.0);
      } else {
        EXPECT_NEAR(v.viscosity_Pas / s.eta_Pas - 1.0, 0.0, c.etaTolerance);
        worstEta = std::max(worstEta, std::abs(v.viscosity_Pas / s.eta_Pas - 1.0));
      }
      if (std::isnan(s.lambda_WmK)) {
        ++blanks;
        EXPECT_TRUE(std::isfinite(v.conductivity_WmK) && v.conductivity_WmK > 0.0);
      } else {
        EXPECT_NEAR(v.conductivity_WmK / s.lambda_WmK - 1.0, 0.0, c.lambdaTolerance);
        worstLambda = std::max(worstLambda, std::abs(v.conductivity_WmK / s.lambda_WmK - 1.0));
      }
    }
    RecordProperty(std::string(c.folder) + "_worst_relative_deviation",
                   std::to_string(worstEta) + " (viscosity), " + std::to_string(worstLambda) +
                       " (conductivity), " + std::to_string(blanks) + " blank reference cells");
    std::printf("%-13s worst relative deviation: viscosity %.2e, conductivity %.2e; %d blank cells given a value\n",
                c.folder, worstEta, worstLambda, blanks);
  }
}

std::vector<std::string> allFluidIds() {
  std::vector<std::string> ids;
  for (const char* sub : {"pure", "pseudo_pure"})
    for (const auto& e : fs::directory_iterator(fluidsDir() / sub))
      if (e.path().extension() == ".json") ids.push_back(e.path().stem().string());
  std::sort(ids.begin(), ids.end());
  return ids;
}

// Every fluid gives finite, positive values over its saturation range (the
// ancillary densities of both phases) and a coarse single-phase grid: gas and
// supercritical states up to the upper temperature limit, compressed liquid.
// The range starts where the reference tables start, max(T_triple + 5 K,
// 213.15 K): well below it several fitted correlations leave the range they
// were fitted in (their results there are errors, not values).
TEST(FluidTransport, EveryFluidGivesValuesOverItsRange) {
  const auto ids = allFluidIds();
  ASSERT_EQ(ids.size(), 75u);
  int predictive = 0;
  for (const std::string& id : ids) {
    SCOPED_TRACE(id);
    std::shared_ptr<const FluidTransport> fluid;
    ASSERT_NO_THROW(fluid = library().get(id));
    if (fluid->viscosityIsPredictive() || fluid->conductivityIsPredictive()) ++predictive;
    const auto data = library().data(id);
    const double Tlow = std::max({data->Tmin + 5.0, data->rhoSatLiquid.Tmin + 5.0,
                                  std::min(213.15, 0.6 * data->Tcrit)});
    const double Tc = data->Tcrit, rhoc = data->rhoCrit;
    std::vector<std::pair<double, double>> states;
    for (int i = 0; i < 5; ++i) {
      const double T = Tlow + (0.98 * Tc - Tlow) * i / 4.0;
      const double rhoL = data->rhoSatLiquid.evaluate(T), rhoV = data->rhoSatVapor.evaluate(T);
      states.insert(states.end(), {{T, rhoL}, {T, rhoV}, {T, 1.02 * rhoL}, {T, 0.5 * rhoV}});
    }
    for (int i = 0; i < 4; ++i) {
      const double T = 1.05 * Tc + (data->Tmax - 1.05 * Tc) * i / 3.0;
      for (double f : {1e-3, 0.1, 0.7, 1.6}) states.emplace_back(T, f * rhoc);
    }
    for (const auto& [T, rho] : states) {
      SCOPED_TRACE("T = " + std::to_string(T) + " K, rho = " + std::to_string(rho) + " mol/m3");
      TransportValues v;
      try { v = fluid->evaluate(T, rho); } catch (const std::exception& e) { ADD_FAILURE() << e.what(); continue; }
      EXPECT_TRUE(std::isfinite(v.viscosity_Pas) && v.viscosity_Pas > 0.0 && v.viscosity_Pas < 1.0);
      EXPECT_TRUE(std::isfinite(v.conductivity_WmK) && v.conductivity_WmK > 0.0 && v.conductivity_WmK < 10.0);
    }
  }
  // The data README's gap list: 26 fluids without any transport data, and
  // RE170 without conductivity.
  EXPECT_EQ(predictive, 27);
}

}  // namespace
}  // namespace fluidcore::transport

// Helpers of the engine's tests: fluids loaded once per test program and a
// small reader of the reference-value tables (CSV with a header line).
#ifndef FLUIDCORE_TEST_SUPPORT_H
#define FLUIDCORE_TEST_SUPPORT_H

#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "fluid_data.h"
#include "pure_fluid.h"

namespace fluidcore::testing {

inline std::string fluidsDir() { return FLUIDCORE_FLUIDS_DIR; }
inline std::string refdataDir() { return FLUIDCORE_REFDATA_DIR; }

inline nlohmann::json readFluidJson(std::string id) {
  if (id.size() > 7 && id.ends_with("_pseudo")) id.resize(id.size() - 7);
  for (const char* sub : {"/pure/", "/pseudo_pure/"}) {
    std::ifstream in(fluidsDir() + sub + id + ".json");
    if (in) return nlohmann::json::parse(in);
  }
  throw std::runtime_error("no fluid file for " + id);
}

// Built once per process; set-up is the costly part.
inline const PureFluid& fluid(const std::string& id) {
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<PureFluid>> cache;
  std::lock_guard<std::mutex> lock(mutex);
  auto& slot = cache[id];
  if (!slot) slot = std::make_unique<PureFluid>(parsePureFluid(readFluidJson(id), id));
  return *slot;
}

inline std::vector<std::string> allFluidIds() {
  std::ifstream in(fluidsDir() + "/index.json");
  const auto index = nlohmann::json::parse(in);
  std::vector<std::string> ids;
  const auto& list = index.is_array() ? index : index.at("fluids");
  for (const auto& e : list) ids.push_back(e.at("id").get<std::string>());
  return ids;
}

struct CsvTable {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;

  int column(const std::string& name) const {
    for (std::size_t i = 0; i < header.size(); ++i)
      if (header[i] == name) return static_cast<int>(i);
    throw std::runtime_error("no column " + name);
  }
  // Empty cells give NaN.
  double number(std::size_t row, const std::string& name) const {
    const std::string& cell = rows.at(row).at(static_cast<std::size_t>(column(name)));
    if (cell.empty()) return std::numeric_limits<double>::quiet_NaN();
    std::istringstream is(cell);
    is.imbue(std::locale::classic());
    double v = 0.0;
    is >> v;
    return v;
  }
  const std::string& text(std::size_t row, const std::string& name) const {
    return rows.at(row).at(static_cast<std::size_t>(column(name)));
  }
};

inline CsvTable readCsv(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot open " + path);
  CsvTable t;
  std::string line;
  auto split = [](const std::string& l) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream is(l);
    while (std::getline(is, cell, ',')) cells.push_back(cell);
    if (!l.empty() && l.back() == ',') cells.emplace_back();
    return cells;
  };
  if (std::getline(in, line)) t.header = split(line);
  while (std::getline(in, line))
    if (!line.empty()) t.rows.push_back(split(line));
  return t;
}

}  // namespace fluidcore::testing

#endif

#pragma once

// Result nodes of the "Detailed" and "Summary" windows for the tests and the
// gallery, built in memory. Unit kinds are those of
// framework/unit_systems_fixture.h (0 none, 1 temperature, 2 length).

#include <memory>
#include <string>
#include <vector>

#include "framework/result_table.h"
#include "framework/result_variable.h"

namespace results::testing {

using RealCases = std::vector<std::vector<double>>;
using IntCases = std::vector<std::vector<int>>;

inline void AddDetailReal(framework::CResultTable& table, const std::string& name, const std::string& group,
                          const std::string& label, const RealCases& cases, int unitKind = 0,
                          bool plottable = true) {
    table.AddColumn(
        std::make_unique<framework::CRealResultVariable>(name, group, label, plottable, cases, unitKind));
}

inline void AddDetailInt(framework::CResultTable& table, const std::string& name, const std::string& group,
                         const std::string& label, const IntCases& cases, bool plottable = true) {
    table.AddColumn(std::make_unique<framework::CIntegerResultVariable>(name, group, label, plottable, cases, 0));
}

inline std::unique_ptr<framework::CResultTable> MakeZoneTable(const std::string& title) {
    auto table = std::make_unique<framework::CResultTable>();
    table->SetName(title);
    table->SetTitle(title);
    table->SetKind(framework::kDetailedExchangerNode);
    return table;
}

// Positions 1..n of every case.
inline IntCases Positions(int cases, int n) {
    IntCases out(static_cast<std::size_t>(cases));
    for (auto& values : out)
        for (int k = 1; k <= n; ++k)
            values.push_back(k);
    return out;
}

// A detailed exchanger of two cases and five positions: refrigerant,
// secondary fluid and wall, each with integer positions first. The
// refrigerant's temperatures are K (shown in °C); its regime is text.
inline std::unique_ptr<framework::CResultsNode> MakeDetailedExchangerNode() {
    auto node = std::make_unique<framework::CResultsNode>();
    node->SetName("Evaporator");
    node->SetCaption("Evaporator");
    node->SetKind(framework::kDetailedExchangerNode);

    auto refrigerant = MakeZoneTable("Refrigerant");
    AddDetailInt(*refrigerant, "RPos", "Along", "Position", Positions(2, 5));
    AddDetailReal(*refrigerant, "RT", "Along", "Temperature",
                  {{263.15, 264.15, 265.15, 266.15, 268.15}, {258.15, 259.15, 260.15, 262.15, 265.15}}, 1);
    AddDetailReal(*refrigerant, "RQ", "Along", "Quality", {{0.2, 0.4, 0.6, 0.8, 1.0}, {0.25, 0.5, 0.75, 1.0, 1.0}});
    AddDetailReal(*refrigerant, "RH", "Along", "Heat transfer coefficient",
                  {{2100, 2300, 2400, 2200, 900}, {2000, 2200, 2300, 2100, 800}});
    refrigerant->AddColumn(std::make_unique<framework::CStringResultVariable>(
        "RRegime", "Along", "Regime", true,
        std::vector<std::vector<std::string>>{{"2P", "2P", "2P", "2P", "SH"}, {"2P", "2P", "2P", "SH", "SH"}}, 0));
    node->GetTables().push_back(std::move(refrigerant));

    auto secondary = MakeZoneTable("Secondary fluid");
    AddDetailInt(*secondary, "SPos", "Along", "Position", Positions(2, 5));
    AddDetailReal(*secondary, "ST", "Along", "Temperature",
                  {{285.15, 284.15, 283.15, 282.15, 281.15}, {286.15, 285.15, 284.15, 283.15, 282.15}}, 1);
    AddDetailReal(*secondary, "SH", "Along", "Heat transfer coefficient",
                  {{60, 61, 62, 63, 64}, {58, 59, 60, 61, 62}});
    node->GetTables().push_back(std::move(secondary));

    auto wall = MakeZoneTable("Wall");
    AddDetailInt(*wall, "WPos", "Along", "Position", Positions(2, 5));
    AddDetailReal(*wall, "WT", "Along", "Wall temperature",
                  {{270.15, 271.15, 272.15, 273.15, 274.15}, {268.15, 269.15, 270.15, 271.15, 272.15}}, 1);
    node->GetTables().push_back(std::move(wall));
    return node;
}

// A cycle summary of three cases over `points` state points, titled "Point
// 1", "Point 2", ...: pressure (kPa, unit kind 0), temperature (K shown in
// °C) and enthalpy (unit kind 0) of each.
inline std::unique_ptr<framework::CResultsNode> MakeStatePointsNode(int points = framework::kStatePointCount) {
    auto node = std::make_unique<framework::CResultsNode>();
    node->SetName("Cycle");
    node->SetCaption("Cycle");
    node->SetKind(framework::kCycleSummaryNode);
    for (int p = 1; p <= points; ++p) {
        auto table = std::make_unique<framework::CResultTable>();
        table->SetName("Point " + std::to_string(p));
        table->SetTitle("Point " + std::to_string(p));
        table->SetKind(framework::kCycleSummaryNode);
        AddDetailReal(*table, "P", "", "Pressure", {{100.0 * p}, {110.0 * p}, {120.0 * p}});
        AddDetailReal(*table, "T", "", "Temperature", {{270.15 + p}, {275.15 + p}, {280.15 + p}}, 1);
        AddDetailReal(*table, "H", "", "Enthalpy", {{200.0 + p}, {210.0 + p}, {220.0 + p}});
        node->GetTables().push_back(std::move(table));
    }
    return node;
}

}  // namespace results::testing

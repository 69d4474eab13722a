#pragma once

// Small result sets for the tests and the gallery, built in memory in the
// shape the solver's files give: group nodes of detailed tables, child nodes
// with per-case detail, and the inputs table of a parametric run linked
// under every table. Unit kinds are those of framework/unit_systems_fixture.h
// (1 temperature, 2 length, 3 a factor of 1.8).

#include <memory>
#include <string>
#include <vector>

#include "framework/result_table.h"
#include "framework/result_variable.h"
#include "framework/results_set.h"

namespace results::testing {

using Reals = std::vector<std::vector<double>>;
using Ints = std::vector<std::vector<int>>;
using Texts = std::vector<std::vector<std::string>>;

inline void AddReal(framework::CResultTable& table, const std::string& label, bool plottable, const Reals& cases,
                    int unitKind) {
    table.AddColumn(std::make_unique<framework::CRealResultVariable>(label, "", label, plottable, cases, unitKind));
}
inline void AddInt(framework::CResultTable& table, const std::string& label, bool plottable, const Ints& cases,
                   int unitKind = 0) {
    table.AddColumn(
        std::make_unique<framework::CIntegerResultVariable>(label, "", label, plottable, cases, unitKind));
}
inline void AddText(framework::CResultTable& table, const std::string& label, bool plottable, const Texts& cases) {
    table.AddColumn(std::make_unique<framework::CStringResultVariable>(label, "", label, plottable, cases, 0));
}

template <typename Table = framework::CDetailedResultTable>
std::unique_ptr<Table> MakeTable(const std::string& title, int kind = framework::kGroupNode) {
    auto table = std::make_unique<Table>();
    table->SetName(title);
    table->SetTitle(title);
    table->SetKind(kind);
    return table;
}

inline std::unique_ptr<framework::CResultsNode> MakeNode(const std::string& caption, int kind) {
    auto node = std::make_unique<framework::CResultsNode>();
    node->SetName(caption);
    node->SetCaption(caption);
    node->SetKind(kind);
    return node;
}

// A cycle summary (kind 1): one plain table per state point, pressure and
// temperature of each.
inline std::unique_ptr<framework::CResultsNode> MakeCycleSummaryNode(int statePoints = 11) {
    auto node = MakeNode("Cycle", framework::kCycleSummaryNode);
    for (int p = 1; p <= statePoints; ++p) {
        auto table = MakeTable<framework::CResultTable>("Point " + std::to_string(p), framework::kCycleSummaryNode);
        AddReal(*table, "Pressure", true, {{100.0 * p}}, 3);
        AddReal(*table, "Temperature", true, {{270.0 + p}}, 1);
        node->GetTables().push_back(std::move(table));
    }
    return node;
}

// A detailed exchanger (kind 2): one table of positions and temperatures.
inline std::unique_ptr<framework::CResultsNode> MakeExchangerNode() {
    auto node = MakeNode("Condenser", framework::kDetailedExchangerNode);
    auto table = MakeTable<framework::CResultTable>("Refrigerant", framework::kDetailedExchangerNode);
    AddReal(*table, "Position", true, {{0.0, 0.5, 1.0}}, 2);
    AddReal(*table, "Temperature", true, {{320.0, 315.0, 310.0}}, 1);
    node->GetTables().push_back(std::move(table));
    return node;
}

// The varied inputs of a three-case parametric run.
inline std::unique_ptr<framework::CDetailedResultTable> MakeInputsTable() {
    auto inputs = MakeTable("Inputs");
    AddReal(*inputs, "Evaporation Temperature", true, {{258.15}, {263.15}, {268.15}}, 1);
    AddText(*inputs, "Refrigerant", true, {{"R134a"}, {"R134a"}, {"R134a"}});
    AddInt(*inputs, "Tubes", true, {{10}, {12}, {14}});
    return inputs;
}

// "RealCycle" over three cases: "Summary" (one table, with a cycle summary
// as child node), "Compressor" (one table, no child), "Condenser" (four
// tables; the first has a detailed exchanger as child node), and the inputs
// table linked under every table.
inline std::unique_ptr<framework::CResultsSet> MakeCycleResults() {
    auto set = std::make_unique<framework::CResultsSet>();
    set->SetName("RealCycle");

    auto summary = MakeNode("Summary", framework::kGroupNode);
    auto summaryTable = MakeTable("Summary Results");
    AddReal(*summaryTable, "Cooling Capacity", true, {{3.5}, {4.0}, {4.5}}, 3);
    AddReal(*summaryTable, "COP", true, {{2.5}, {2.75}, {3.0}}, 0);
    AddInt(*summaryTable, "Iterations", true, {{12}, {9}, {15}});
    AddText(*summaryTable, "Status", false, {{"Converged"}, {"Converged"}, {"Converged"}});
    AddReal(*summaryTable, "Mass Flow", false, {{0.01}, {0.012}, {0.014}}, 0);
    summaryTable->GetChildNodes().push_back(MakeCycleSummaryNode());
    summary->GetTables().push_back(std::move(summaryTable));
    set->GetNodes().push_back(std::move(summary));

    auto compressor = MakeNode("Compressor", framework::kGroupNode);
    auto compressorTable = MakeTable("Compressor Results");
    AddReal(*compressorTable, "Power Input", true, {{1.4}, {1.45}, {1.5}}, 3);
    AddReal(*compressorTable, "Discharge Temperature", true, {{340.15}, {338.15}, {336.15}}, 1);
    compressor->GetTables().push_back(std::move(compressorTable));
    set->GetNodes().push_back(std::move(compressor));

    auto condenser = MakeNode("Condenser", framework::kGroupNode);
    const char* titles[] = {"Global Results", "Refrigerant Results", "Sec. Fluid Results", "Geometry"};
    for (const char* title : titles) {
        auto table = MakeTable(title);
        AddReal(*table, std::string(title) + " Capacity", true, {{4.9}, {5.45}, {6.0}}, 3);
        AddReal(*table, "Tube Length", true, {{0.5}, {0.5}, {0.5}}, 2);
        condenser->GetTables().push_back(std::move(table));
    }
    static_cast<framework::CDetailedResultTable&>(*condenser->GetTables().front())
        .GetChildNodes()
        .push_back(MakeExchangerNode());
    set->GetNodes().push_back(std::move(condenser));

    const auto inputs = MakeInputsTable();
    set->SetInputsTable(inputs.get());
    return set;
}

}  // namespace results::testing

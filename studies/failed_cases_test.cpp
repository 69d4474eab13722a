// The failed cases of a run as the program counts, names and shows them.
#include "studies/failed_cases.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "framework/result_table.h"
#include "framework/results_set.h"
#include "framework/unit_systems.h"
#include "platform/archive.h"

namespace studies {
namespace {

using framework::FailedCaseRecord;

framework::CUnitSystems ShippedUnits(int system) {
    framework::CUnitSystems units;
    units.Load(std::string(CALYX_DATA_DIR) + "/bin/conf/UnitSystem.bin");
    units.SetCurrentSystem(system);
    return units;
}

FailedCaseRecord Record(int caseNumber) {
    FailedCaseRecord record;
    record.caseNumber = caseNumber;
    return record;
}

TEST(FailedCasesTest, SolvedCountLeavesOutTheFailedCasesOfTheFinished) {
    struct Row {
        const char* name;
        int finished;
        std::vector<int> failed;
        int solved;
    };
    const Row rows[] = {
        {"none failed", 4, {}, 4},
        {"one of four", 4, {2}, 3},
        {"named twice", 4, {2, 2}, 3},
        {"the case the run stopped in", 2, {3}, 2},
        {"all", 3, {1, 2, 3}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<FailedCaseRecord> failed;
        for (int n : row.failed)
            failed.push_back(Record(n));
        EXPECT_EQ(SolvedCaseCount(row.finished, failed), row.solved);
    }
}

// Each failed case by its number and refrigerant, where the failed call was
// and at what inputs in the current units, and why: the solver's own text
// when it has one, the engine's error in words otherwise; the engine's
// routine and text below. The inputs are SI: 323.15 K, 1.5 MPa, 450 kJ/kg.
TEST(FailedCasesTest, MessageNamesEachCaseInTheCurrentUnits) {
    FailedCaseRecord co2 = Record(2);
    co2.refrigerant = "R744(CO2)";
    co2.point = "Condenser saturated liquid";
    co2.routine = "SATT_INT";
    co2.inputs = {{1, 323.15}};
    co2.engineError = 5;
    co2.engineText = "saturation: temperature 323.15 K is above the critical temperature 304.1282 K of CO2";
    FailedCaseRecord outlet = Record(4);
    outlet.refrigerant = "R22";
    outlet.point = "Compressor outlet";
    outlet.routine = "PHFLSH_INT";
    outlet.inputs = {{3, 1500000.0}, {7, 450000.0}};
    outlet.engineError = 7;
    outlet.engineText = "no convergence";
    outlet.solverText = "Global Isentropic Efficiency is too low, introduce a higher value";
    framework::ExecutionLogReport report;
    report.result = 0;
    report.status = 2;
    report.text = "Calculations can\xB4t be performed. \nCheck input values.";
    report.failedCases = {co2, outlet};

    const std::string engine =
        "\nSATT_INT: saturation: temperature 323.15 K is above the critical temperature 304.1282 K of CO2";
    struct Row {
        const char* name;
        int system;
        std::string co2, outlet;
    };
    const Row rows[] = {
        {"International", 0, "Case 2 (R744(CO2)): Condenser saturated liquid at 50.00 \xB0" "C lies above the critical point.",
         "Case 4 (R22): Compressor outlet at 1500.00 kPa, 450.00 kJ/kg: Global Isentropic Efficiency is too low, "
         "introduce a higher value."},
        // 1.5 MPa is 217.5565 psi; 450 kJ/kg is 193.4652 Btu/lb.
        {"Imperial", 1, "Case 2 (R744(CO2)): Condenser saturated liquid at 122.00 \xB0" "F lies above the critical point.",
         "Case 4 (R22): Compressor outlet at 217.557 psi, 193.465 Btu/lb: Global Isentropic Efficiency is too low, "
         "introduce a higher value."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const framework::CUnitSystems units = ShippedUnits(row.system);
        EXPECT_EQ(DescribeFailedCases(report, 4, 4, units),
                  "2 of 4 cases solved. These cases failed and show no results:\n\n" + row.co2 + engine + "\n\n" +
                      row.outlet + "\nPHFLSH_INT: no convergence");
    }

    // A run that stopped in a failed case: the log's own text says why.
    report.failedCases = {outlet};
    EXPECT_EQ(DescribeFailedCases(report, 3, 5, ShippedUnits(0)),
              "3 of 5 cases solved. This case failed and shows no results:\n\n" + rows[0].outlet +
                  "\nPHFLSH_INT: no convergence\n\nCalculations can\xB4t be performed. \nCheck input values.");
}

// A results set of two nodes over three cases: a detailed table with a
// cycle-summary child node, and a plain inputs section; the parametric
// inputs table beside them.
std::unique_ptr<framework::CResultsSet> ThreeCases() {
    using framework::CRealResultVariable;
    auto summary = std::make_unique<framework::CResultsNode>();
    summary->SetKind(1);
    auto point = std::make_unique<framework::CResultTable>();
    point->SetKind(1);
    point->AddColumn(std::make_unique<CRealResultVariable>("Pressure", "", "Pressure", false,
                                                           CRealResultVariable::Cases{{1.0}, {2.0}, {3.0}}, 3));
    summary->GetTables().push_back(std::move(point));
    auto results = std::make_unique<framework::CDetailedResultTable>();
    results->AddColumn(std::make_unique<CRealResultVariable>("COP", "", "COP", true,
                                                             CRealResultVariable::Cases{{3.1}, {0.1}, {2.9}}, 26));
    results->AddColumn(std::make_unique<framework::CStringResultVariable>(
        "Refrigerant", "", "Refrigerant", false,
        framework::CStringResultVariable::Cases{{"R22"}, {"R744(CO2)"}, {"R410A"}}, 0));
    results->GetChildNodes().push_back(std::move(summary));
    auto set = std::make_unique<framework::CResultsSet>();
    auto node = std::make_unique<framework::CResultsNode>();
    node->GetTables().push_back(std::move(results));
    set->GetNodes().push_back(std::move(node));

    framework::CDetailedResultTable inputs;
    inputs.AddColumn(std::make_unique<framework::CStringResultVariable>(
        "TheoCycRef", "", "Refrigerant (*)", false,
        framework::CStringResultVariable::Cases{{"R22"}, {"R744(CO2)"}, {"R410A"}}, 0));
    set->SetInputsTable(&inputs);
    return set;
}

TEST(FailedCasesTest, MarkedCasesHoldNoValuesAnywhereButTheirInputs) {
    const std::unique_ptr<framework::CResultsSet> set = ThreeCases();
    MarkFailedCases(*set, {Record(2), Record(7)});
    EXPECT_EQ(set->GetCaseCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(set->IsFailedCase(i), i == 1) << i;
    const auto& results = dynamic_cast<const framework::CDetailedResultTable&>(*set->GetNodes()[0]->GetTables()[0]);
    for (const auto& column : results.GetColumns())
        EXPECT_EQ(column.variable->GetValueCount(1), 0) << column.variable->GetName();
    const framework::CResultTable& point = *results.GetChildNodes()[0]->GetTables()[0];
    EXPECT_TRUE(point.IsFailedCase(1));
    EXPECT_FALSE(point.IsFailedCase(0));
    EXPECT_EQ(set->GetInputsTable()->GetColumns()[0].variable->GetValueCount(1), 1);

    // A copy for a results window, and a set stored with its document and
    // loaded again, keep the marking.
    framework::CResultsSet copy;
    copy.Assign(*set);
    EXPECT_TRUE(copy.IsFailedCase(1));
    platform::ArchiveWriter out;
    set->Store(out);
    const std::string bytes = out.take();
    platform::ArchiveReader in(bytes);
    framework::CResultsSet loaded;
    loaded.Load(in);
    EXPECT_TRUE(loaded.IsFailedCase(1));
    EXPECT_FALSE(loaded.IsFailedCase(2));
}

}  // namespace
}  // namespace studies

// A list of sizes or catalogue values selects its entry by value within the
// list's tolerance, so an entry stored as one unit system shows it is the
// same entry in the other.
#include "framework/list_entry_lookup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "framework/tools/unit_systems_table.h"
#include "framework/unit_systems.h"

namespace framework {
namespace {

constexpr int kFinThickness = 1;
constexpr int kCoarse = 2;  // shown in whole millimetres, or tenths of an inch

CUnitSystems Units() {
    CUnitSystems units;
    units.Parse(tools::WriteUnitSystemsFile(
        tools::ParseUnitSystemsTable("systems | International | Imperial\n"
                                     "0 | None | none; 0; 1; 0 | none; 0; 1; 0\n"
                                     "1 | Fin thickness | mm; 3; 1000; 0 | in; 5; 1/0.0254; 0\n"
                                     "2 | Coarse | mm; 0; 1000; 0 | in; 1; 1/0.0254; 0\n")));
    return units;
}

// The tolerance is half a unit of the last decimal shown, in the system that
// shows it coarsest, in metres.
TEST(ListEntryLookupTest, TheToleranceIsHalfTheCoarsestShownUnit) {
    struct Row {
        int kind;
        int decimals;
        double tolerance;  // m
    };
    const Row rows[] = {
        {kFinThickness, kKindDecimals, 0.0005e-3},  // 0.0005 mm against 0.000005 in
        {kFinThickness, 5, 0.000005 * 0.0254},      // 0.000005 mm against 0.000005 in
        {kCoarse, kKindDecimals, 0.05 * 0.0254},    // 0.5 mm against 0.05 in
    };
    const CUnitSystems units = Units();
    for (const Row& row : rows) {
        SCOPED_TRACE("kind " + std::to_string(row.kind) + " decimals " + std::to_string(row.decimals));
        EXPECT_NEAR(ListTolerance(units, row.kind, row.decimals), row.tolerance, row.tolerance * 2e-6);
        EXPECT_GE(ListTolerance(units, row.kind, row.decimals), row.tolerance);
    }
    // Without unit systems values show as they are.
    EXPECT_NEAR(ListTolerance(CUnitSystems(), kFinThickness), 0.5, 1e-6);
    EXPECT_NEAR(ListTolerance(CUnitSystems(), kFinThickness, 2), 0.005, 1e-8);
}

// The fin thicknesses of a coil pattern, stored exactly, as the
// International system shows them (three decimals of a mm) and as the
// Imperial one does (five decimals of an inch): each finds its own entry,
// where comparing texts loses 0.140 mm in inches ("0.00551" against the
// entry's "0.00550") and 0.191 mm ("0.00752" against "0.00750").
TEST(ListEntryLookupTest, AnEntryStoredAsEitherSystemShowsItIsFound) {
    const std::vector<double> fins = {0.0001143, 0.0001397, 0.0001905, 0.000254};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        double stored;  // m
        int index;
    };
    const Row rows[] = {
        {0.0001143, 0},     {0.0001397, 1},        {0.0001905, 2},        {0.000254, 3},
        {0.000114, 0},      {0.000140, 1},         {0.000191, 2},  // half a unit off
        {0.000254, 3},      {0.00450 * 0.0254, 0}, {0.00550 * 0.0254, 1}, {0.00750 * 0.0254, 2},
        {0.01 * 0.0254, 3}, {0.0001916, -1},       {0.0002, -1},          {0.0, -1},
        {nan, -1},
    };
    const double tolerance = ListTolerance(Units(), kFinThickness);
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.stored * 1000) + " mm");
        EXPECT_EQ(FindEntryByValue(fins, row.stored, tolerance), row.index);
    }
}

TEST(ListEntryLookupTest, TheNearestEntryWinsTheFirstOfEquals) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        std::vector<double> entries;
        double stored;
        double tolerance;
        int index;
    };
    const Row rows[] = {
        {{1.0, 1.5}, 1.3, 1.0, 1},       // both within: the nearer
        {{1.0, 1.5}, 1.25, 1.0, 0},      // equally near: the first
        {{2.0, 1.0, 1.0}, 1.0, 0.1, 1},  // the same value twice: the first
        {{nan, 1.0}, 1.0, 0.1, 1},       // a NaN entry is no candidate
        {{1.0, 2.0}, 1.5, 0.5, 0},       // exactly at the tolerance: within
        {{1.0, 2.0}, 1.5, 0.49, -1},    {{}, 1.0, 1.0, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.stored) + " within " + std::to_string(row.tolerance));
        EXPECT_EQ(FindEntryByValue(row.entries, row.stored, row.tolerance), row.index);
    }
}

TEST(ListEntryLookupTest, AStandardSizeIsFoundByItsOuterDiameter) {
    const std::vector<DiameterEntry> sizes = {
        {"9.52 (3/8'')", 0.00952, 0.000813}, {"12.70 (1/2'')", 0.0127, 0.000813}, {"(1/2'') again", 0.0127, 0.001}};
    const double tolerance = ListTolerance(Units(), kFinThickness, 5);
    EXPECT_EQ(FindStandardSize(sizes, 0.0127, tolerance), 1);
    EXPECT_EQ(FindStandardSize(sizes, 0.50000 * 0.0254, tolerance), 1) << "typed in inches";
    EXPECT_EQ(FindStandardSize(sizes, 0.375 * 0.0254, tolerance), -1) << "3/8 in is not the listed 9.52 mm";
    EXPECT_EQ(FindStandardSize(sizes, 0.011, tolerance), -1);
    EXPECT_EQ(FindStandardSize({}, 0.011, tolerance), -1);
}

}  // namespace
}  // namespace framework

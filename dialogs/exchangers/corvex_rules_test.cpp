// The micro-channel rules: the pass proposal, the two arrow steps and the
// core-geometry refresh over the in-memory form of the micro-channel dialog
// with a real exchanger. Expected lengths come from the core's fixed sizes
// (22 mm core: depth 22, header 23 x 19.5, tube 19, fin 21.5 mm; 30 mm core:
// 30, 31 x 27.5, 27, 29.5 mm), core width = 10 (n - 1) + 18.5 mm, core
// length = finned length + 2 header OD + 6 mm, shown in mm with 2 decimals
// or in inches (1 in = 25.4 mm) with 3 decimals.

#include "dialogs/exchangers/corvex_rules.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "components/heat_exchanger.h"
#include "dialogs/exchangers/corvex_form.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "forms/form.h"
#include "forms/testing/memory_form_window.h"
#include "framework/context.h"
#include "framework/unit_systems.h"

namespace exchangers {
namespace {

using namespace exchangers::corvex_form;

TEST(CorvexRules, ProposalMatchesTheWorkedExamples) {
    struct Row {
        int total;
        std::vector<std::vector<int>> byPasses;  // 2 to 5 passes
    };
    const Row rows[] = {
        {19, {{13, 6}, {11, 5, 3}, {10, 5, 3, 1}, {6, 5, 2, 1, 5}}},
        {30, {{20, 10}, {17, 9, 4}, {16, 8, 4, 2}, {11, 8, 4, 2, 5}}},
        {86, {{57, 29}, {49, 25, 12}, {46, 23, 11, 6}, {42, 22, 11, 6, 5}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.total);
        EXPECT_EQ(ProposeTubesPerPass(row.total, 1), std::vector<int>{row.total});
        for (int passes = 2; passes <= 5; ++passes)
            EXPECT_EQ(ProposeTubesPerPass(row.total, passes), row.byPasses[passes - 2]) << passes << " passes";
    }
    // An empty count: nothing bounds it, the fifth pass still takes 5.
    EXPECT_EQ(ProposeTubesPerPass(0, 5), (std::vector<int>{-5, 0, 0, 0, 5}));
    EXPECT_TRUE(ProposeTubesPerPass(0, 6).empty());
}

TEST(CorvexRules, ProposedSharesAlwaysAddUpToTheCount) {
    for (int total = 0; total <= 100; ++total) {
        for (int passes = 1; passes <= 5; ++passes) {
            const std::vector<int> shares = ProposeTubesPerPass(total, passes);
            ASSERT_EQ(int(shares.size()), passes) << total;
            EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), 0), total) << total << " in " << passes;
            if (passes == 5) {
                EXPECT_EQ(shares[4], 5) << total;
            }
        }
    }
}

// Deltas -5, -1, 0, +1, +5 at, beyond and between the limits 8 and 22: a
// positive delta lowers by one within the limits, only -1 raises.
TEST(CorvexRules, FinSpacingSteps) {
    struct Row {
        int value;
        int expected[5];  // for deltas -5, -1, 0, +1, +5
    };
    const Row rows[] = {
        {8, {8, 9, 8, 8, 8}},       {22, {22, 22, 22, 21, 21}}, {15, {15, 16, 15, 14, 14}},
        {7, {7, 8, 7, 7, 7}},       {23, {23, 23, 23, 22, 22}}, {9, {9, 10, 9, 8, 8}},
        {21, {21, 22, 21, 20, 20}},
    };
    const int deltas[] = {-5, -1, 0, 1, 5};
    for (const Row& row : rows)
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(StepFinSpacing(row.value, deltas[i], 8, 22), row.expected[i])
                << row.value << " by " << deltas[i];
}

// Limits 0.3 and 3.0; the down arrow is a positive delta.
TEST(CorvexRules, EnhancementFactorSteps) {
    struct Row {
        double value;
        int delta;
        double expected;
    };
    const Row rows[] = {
        {0.35, 1, 0.34}, {0.31, 1, 0.31}, {0.30, 1, 0.31}, {2.995, -1, 3.00}, {1.00, -5, 1.05},
        {5.0, 1, 2.99},  {5.0, -1, 3.00}, {1.00, 5, 0.95}, {1.00, 0, 1.00},   {0.2, -1, 0.31},
        {0.2, 1, 0.31},  {3.0, -5, 3.00}, {2.98, -1, 2.99}, {0.36, 5, 0.31},  {0.1, 0, 0.1},
    };
    for (const Row& row : rows)
        EXPECT_NEAR(StepEnhancementFactor(row.value, row.delta, 0.3, 3.0), row.expected, 1e-12)
            << row.value << " by " << row.delta;
}

// The exchanger switched to the micro-channel type, its form and the staged
// unit systems with the system of the row current.
// The dialog's form, its edits bound to the exchanger's variables as the
// dialog binds them.
struct Geometry {
    explicit Geometry(int system) {
        units.SetCurrentSystem(system);
        exchanger.ChangeExchangerType(3);
        forms::BindValues(form, kCorvexForm, exchanger);
    }
    framework::CUnitSystems units = fluids::testing::StagedSiUnits();
    framework::ScopedContext context{{.unitSystems = &units}};
    forms::testing::MemoryFormWindow form{kCorvexForm};
    components::CHeatExchanger exchanger{"Condenser 1"};

    double Real(const char* key) { return exchanger.FindRealVariable(key)->value; }
};

TEST(CorvexRules, CoreGeometryForBothCoresInBothUnitSystems) {
    struct Row {
        int system;
        bool core22;
        bool triangular;
        int tubes;
        double finned;  // m
        // Shown: core width, depth, header OD, header ID, tube major, fin
        // depth, core length, tube part.
        const char* shown[8];
        double width_m, depth_m, headerOD_m;
    };
    const Row rows[] = {
        {0, true, true, 19, 0.5, {"198.50", "22.00", "23.00", "19.50", "19.00", "21.50", "552.00", "MC2201"},
         0.1985, 0.022, 0.023},
        {0, true, false, 40, 0.5, {"408.50", "22.00", "23.00", "19.50", "19.00", "21.50", "552.00", "MC2202"},
         0.4085, 0.022, 0.023},
        {0, false, true, 86, 0.5, {"868.50", "30.00", "31.00", "27.50", "27.00", "29.50", "568.00", "MC3001"},
         0.8685, 0.03, 0.031},
        // Inches: the core length adds the header diameter itself (0.0230 m,
        // 0.9055 in shown as 0.906), all in metres, to the finned length
        // typed (19.685 in): (0.499999 + 2 x 0.023 + 0.006) m is 21.7322 in.
        {1, true, true, 19, 19.685 * 0.0254,
         {"7.815", "0.866", "0.906", "0.768", "0.748", "0.846", "21.732", "MC2201"}, 0.1985, 0.022, 0.023},
        {1, false, false, 40, 19.685 * 0.0254,
         {"16.083", "1.181", "1.220", "1.083", "1.063", "1.161", "22.362", "MC3001"}, 0.4085, 0.03, 0.031},
    };
    const int edits[] = {kCoreWidthEdit, kCorvexCoreDepthEdit, kHeaderODEdit,   kHeaderIDEdit,
                         kTubeMajorEdit, kFinDepthEdit,        kCoreLengthEdit, kTubePartEdit};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.tubes) + (row.core22 ? " tubes, 22 mm, system " : " tubes, 30 mm, system ") +
                     std::to_string(row.system));
        Geometry geometry(row.system);
        const double lengthBefore = geometry.Real("CorvexCoreLength");
        UpdateCoreGeometry(geometry.exchanger, geometry.form, {row.tubes, row.core22, row.triangular, row.finned});
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(geometry.form.Text(edits[i]), row.shown[i]) << edits[i];
        EXPECT_DOUBLE_EQ(geometry.Real("CorvexCoreWidth"), row.width_m);
        EXPECT_DOUBLE_EQ(geometry.Real("CorvexCoreDepthValue"), row.depth_m);
        EXPECT_DOUBLE_EQ(geometry.Real("CorvexHeaderOD"), row.headerOD_m);
        EXPECT_EQ(geometry.exchanger.FindIntegerVariable("CorvexCoreDepth")->value, row.core22 ? 0 : 1);
        // Shown, not written: OK stores them.
        EXPECT_EQ(geometry.Real("CorvexCoreLength"), lengthBefore);
        EXPECT_EQ(geometry.exchanger.FindStringVariable("CorvexTubePart")->value, "MC2201");
    }
}

TEST(CorvexRules, MissingNumbersClearTheWidthAndKeepTheLength) {
    Geometry geometry(0);
    UpdateCoreGeometry(geometry.exchanger, geometry.form, {40, true, true, 0.5});
    ASSERT_EQ(geometry.form.Text(kCoreLengthEdit), "552.00");

    // No tube count: the width edit is cleared, the variable keeps 40 tubes'.
    UpdateCoreGeometry(geometry.exchanger, geometry.form, {std::nullopt, false, true, 0.5});
    EXPECT_EQ(geometry.form.Text(kCoreWidthEdit), "");
    EXPECT_DOUBLE_EQ(geometry.Real("CorvexCoreWidth"), 0.4085);
    EXPECT_EQ(geometry.form.Text(kCoreLengthEdit), "568.00");

    // No finned length: the core length stays as shown, the rest follows
    // the 22 mm core again.
    UpdateCoreGeometry(geometry.exchanger, geometry.form, {19, true, true, std::nullopt});
    EXPECT_EQ(geometry.form.Text(kCoreLengthEdit), "568.00");
    EXPECT_EQ(geometry.form.Text(kHeaderODEdit), "23.00");
    EXPECT_EQ(geometry.form.Text(kCoreWidthEdit), "198.50");
}

}  // namespace
}  // namespace exchangers

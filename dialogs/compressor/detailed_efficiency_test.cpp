// The pure parts of the detailed-efficiency pages: the maps' unit changes
// and their conversion as a property of the map's values, the stepping of the
// two counts, the three grid layouts, and the polynomial and map charts.
// Expected factors: kelvin = °C + 273.15 = (°F + 459.67) / 1.8; 1 lbm =
// 0.45359237 kg exactly, so 1 kg/s = 3600 / 0.45359237 lbm/h.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "dialogs/compressor/detailed_efficiency_grids.h"
#include "dialogs/compressor/detailed_efficiency_map.h"
#include "dialogs/compressor/detailed_efficiency_plots.h"
#include "dialogs/compressor/dialog_test_support.h"
#include "forms/testing/one_grid_row_window.h"
#include "numcore/en12900_map.h"
#include "platform/c_numbers.h"

namespace compressor {
namespace {

using numcore::MapScaleDirection;
using testing::kImperial;
using testing::kInternational;

constexpr double kLbmPerHour = 3600.0 / 0.45359237;
constexpr int kGrid = forms::testing::GridRowForm::kGrid;

TEST(DetailedEfficiencyTest, TheMapUnitChangesByDirectionAndSystem) {
    struct Row {
        int system;
        MapScaleDirection direction;
        MapUnitChange flow;  // the power map has the same a and b, c = 1
    };
    const Row rows[] = {
        {0, MapScaleDirection::storedToShown, {1.0, 273.15, 3600.0}},
        {0, MapScaleDirection::shownToStored, {1.0, -273.15, 1.0 / 3600.0}},
        {1, MapScaleDirection::storedToShown, {5.0 / 9.0, 255.37222222222223, kLbmPerHour}},
        {1, MapScaleDirection::shownToStored, {1.8, -459.67, 1.0 / kLbmPerHour}},
        {2, MapScaleDirection::storedToShown, {1.0, 0.0, 1.0}},
        {-1, MapScaleDirection::shownToStored, {1.0, 0.0, 1.0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "system " << row.system << ", direction " << int(row.direction));
        const MapUnitChange flow = GetMapUnitChange(row.system, row.direction);
        const MapUnitChange power = GetPowerMapUnitChange(row.system, row.direction);
        EXPECT_NEAR(flow.a, row.flow.a, 1e-15);
        EXPECT_NEAR(flow.b, row.flow.b, 1e-12);
        EXPECT_NEAR(flow.c, row.flow.c, 1e-12 * row.flow.c);
        EXPECT_EQ(power.a, flow.a);
        EXPECT_EQ(power.b, flow.b);
        EXPECT_EQ(power.c, 1.0);
    }
}

// A map stored for kelvin, F in kg/s (or W).
const std::vector<double> kStored = {0.5, 2e-3, -1e-3, 3e-6, -2e-6, 1e-6, 4e-9, -3e-9, 2e-9, -1e-9};

double Kelvin(int system, double shown) {
    return system == kInternational ? shown + 273.15 : (shown + 459.67) / 1.8;
}

TEST(DetailedEfficiencyTest, TheShownMapAtShownTemperaturesIsTheStoredMapInTheShownUnit) {
    // (Ts, Td) in the display unit of each system.
    const std::pair<double, double> points[] = {{-10.0, 45.0}, {7.5, 60.0}, {-40.0, 20.0}, {14.0, 113.0}};
    for (const int system : {kInternational, kImperial}) {
        for (const bool flow : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "system " << system << (flow ? ", mass flow" : ", power"));
            const MapUnitChange toShown = flow ? GetMapUnitChange(system, MapScaleDirection::storedToShown)
                                               : GetPowerMapUnitChange(system, MapScaleDirection::storedToShown);
            const MapUnitChange toStored = flow ? GetMapUnitChange(system, MapScaleDirection::shownToStored)
                                                : GetPowerMapUnitChange(system, MapScaleDirection::shownToStored);
            const double c = flow ? (system == kInternational ? 3600.0 : kLbmPerHour) : 1.0;
            const forms::CoefficientCells cells = ShownMapCells(kStored, toShown);
            const std::vector<std::string>& texts = cells.Texts();
            ASSERT_EQ(texts.size(), 10u);
            std::vector<double> shown;
            for (const std::string& text : texts)
                shown.push_back(platform::parseDouble(text));
            // The first cell typed again with a blank after its number: a
            // changed text of the same value, so every value goes back
            // through the change.
            std::vector<std::string> edited = texts;
            edited[0] += " ";
            const forms::testing::GridRowForm form(edited);
            const std::vector<double> back = StoredMapValues(cells, form.Window(), kGrid, toStored);
            for (const auto& [ts, td] : points) {
                const double expected =
                    c * numcore::EvaluateEn12900Map(Kelvin(system, td), Kelvin(system, ts), kStored);
                EXPECT_NEAR(numcore::EvaluateEn12900Map(td, ts, shown), expected, 1e-9 * std::abs(expected));
                const double original =
                    numcore::EvaluateEn12900Map(Kelvin(system, td), Kelvin(system, ts), kStored);
                EXPECT_NEAR(numcore::EvaluateEn12900Map(Kelvin(system, td), Kelvin(system, ts), back), original,
                            1e-9 * std::abs(original));
            }
        }
    }
}

TEST(DetailedEfficiencyTest, SimpleMapsAreShownWithTheirExactFactors) {
    struct Row {
        int system;
        std::vector<double> stored;
        std::vector<double> shown;
    };
    const Row rows[] = {
        {kInternational, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {3600, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {kImperial, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {kLbmPerHour, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {kInternational, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, {3600 * 273.15, 3600, 0, 0, 0, 0, 0, 0, 0, 0}},
        {kInternational, {2}, {7200, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {kInternational, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "system " << row.system << ", " << row.stored.size() << " values");
        const forms::CoefficientCells cells =
            ShownMapCells(row.stored, GetMapUnitChange(row.system, MapScaleDirection::storedToShown));
        const std::vector<std::string>& texts = cells.Texts();
        ASSERT_EQ(texts.size(), row.shown.size());
        for (std::size_t i = 0; i < texts.size(); ++i)
            EXPECT_NEAR(platform::parseDouble(texts[i]), row.shown[i], 1e-9 * std::max(1.0, std::abs(row.shown[i])))
                << i;
        const forms::testing::GridRowForm form(texts);
        const std::vector<double> back =
            StoredMapValues(cells, form.Window(), kGrid, GetMapUnitChange(row.system, MapScaleDirection::shownToStored));
        ASSERT_EQ(back.size(), row.shown.size());
        if (!back.empty()) {
            EXPECT_NEAR(back[0], row.stored[0], 1e-9);
        }
    }
    // A cell is read whole ("1,5" is 1.5); one that is no number whole
    // ("12x", never its leading 12) reads as 0, which the page's checks
    // refuse before anything is stored.
    const forms::testing::GridRowForm typed({"abc", "", "12x", "1,5"});
    EXPECT_EQ(StoredMapValues({}, typed.Window(), kGrid, {}),
              (std::vector<double>{0, 0, 0, 1.5, 0, 0, 0, 0, 0, 0}));
}

TEST(DetailedEfficiencyTest, TheArrowsClampThenStepWithinTheLimits) {
    struct Row {
        int value;
        int delta;
        int stepped;
    };
    // Limits 3 to 10 (the number of points); delta -1 is the up arrow.
    const Row rows[] = {
        {5, -1, 6}, {5, 1, 4},    {10, -1, 10}, {3, 1, 3},  {9, -1, 10},
        {4, 1, 3},  {12, -1, 10}, {12, 1, 9},   {1, -1, 4}, {1, 1, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.value << " " << row.delta);
        EXPECT_EQ(StepCount(row.value, 3, 10, row.delta), row.stepped);
    }
}

TEST(DetailedEfficiencyTest, GridsLayOutTheirCountsAndNeverLoseTheHeaderColumn) {
    const std::vector<std::string> x = {"1.5", "2", "3", "4"}, y = {"60.0", "70.0", "75.0", "72.0"};
    struct Row {
        int count;
        int pointColumns;       // points grid of `count` points
        int polynomialColumns;  // polynomial grid of degree `count`
    };
    const Row rows[] = {{-3, 1, 1}, {-1, 1, 1}, {0, 1, 2}, {2, 3, 4}, {3, 4, 5}, {10, 11, 12}, {12, 13, 14}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.count);
        const GridLayout points = PointsGridLayout(row.count, "Pressure Ratio", "Volumetric Effic. (%)", x, y);
        EXPECT_EQ(points.columns, row.pointColumns);
        EXPECT_EQ(points.rows, 2);
        EXPECT_EQ(points.fixedRows, 0);
        EXPECT_EQ(points.fixedColumns, 1);
        // The labels, then as many points as there are columns.
        std::vector<GridLayout::Cell> expected = {{0, 0, "Pressure Ratio"}, {1, 0, "Volumetric Effic. (%)"}};
        for (int row_ = 0; row_ < 2; ++row_)
            for (int i = 0; i < 4 && i + 1 < row.pointColumns; ++i)
                expected.push_back({row_, i + 1, (row_ == 0 ? x : y)[std::size_t(i)]});
        EXPECT_EQ(points.cells, expected);

        const GridLayout polynomial = PolynomialGridLayout(row.count, "Coefficients", {"0.9", "-0.01"});
        EXPECT_EQ(polynomial.columns, row.polynomialColumns);
        EXPECT_EQ(polynomial.fixedRows, 1);
        if (row.polynomialColumns > 1) {
            EXPECT_EQ(polynomial.cells.at(1), (GridLayout::Cell{0, 1, "a0"}));
        }
        if (row.polynomialColumns > 2) {
            EXPECT_EQ(polynomial.cells.back(), (GridLayout::Cell{1, 2, "-0.01"}));
        }
    }
    const GridLayout map = MapGridLayout("Coefficients", {"1", "2"});
    EXPECT_EQ(map.columns, 11);
    EXPECT_EQ(map.cells.at(10), (GridLayout::Cell{0, 10, "C10"}));
    EXPECT_EQ(map.cells.back(), (GridLayout::Cell{1, 2, "2"}));
    EXPECT_EQ(map.widths.size(), 11u);
}

TEST(DetailedEfficiencyTest, ThePolynomialChartRunsFromOneToTwentyHeldWithin30And100) {
    // 20 + 10 x: 30 at x = 1, 100 from x = 8 on.
    const charts::GraphPlot plot = PolynomialEfficiencyPlot(std::vector<double>{20.0, 10.0});
    ASSERT_EQ(plot.x.size(), 100u);
    ASSERT_EQ(plot.y.size(), 1u);
    EXPECT_DOUBLE_EQ(plot.x.front(), 1.0);
    EXPECT_NEAR(plot.x.back(), 20.0, 1e-12);
    EXPECT_NEAR(plot.y[0][10], 20.0 + 10.0 * (1.0 + 10 * 19.0 / 99.0), 1e-9);
    EXPECT_DOUBLE_EQ(plot.y[0].front(), 30.0);
    EXPECT_DOUBLE_EQ(plot.y[0].back(), 100.0);
    EXPECT_EQ(plot.xLabel, "Pres. Ratio");
    const charts::GraphPlot empty = PolynomialEfficiencyPlot({});
    for (const double y : empty.y[0])
        EXPECT_EQ(y, 30.0);
}

TEST(DetailedEfficiencyTest, TheMapChartHasFourDischargeCurvesHeldWithin0And100000) {
    struct Row {
        int system;
        MapQuantity quantity;
        std::array<const char*, 4> legends;
        double lowestSuction;
        const char* yLabel;
    };
    const Row rows[] = {
        {kInternational,
         MapQuantity::powerInput,
         {"Td = 20.00", "Td = 35.00", "Td = 50.00", "Td = 65.00"},
         -45.0,
         "Compressor Power Input (W)"},
        {kImperial,
         MapQuantity::massFlowRate,
         {"Td = 68.00", "Td = 95.00", "Td = 122.00", "Td = 149.00"},
         -49.0,
         "Mass Flow Rate (lb/h)"},
        {kInternational,
         MapQuantity::massFlowRate,
         {"Td = 20.00", "Td = 35.00", "Td = 50.00", "Td = 65.00"},
         -45.0,
         "Mass Flow Rate (kg/h)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.yLabel);
        const framework::CUnitSystems& units = testing::StagedUnits(row.system);
        // F = Td + Ts: negative while Ts < -Td, so the coldest points are
        // held at 0 on the lowest curve.
        const charts::GraphPlot plot = MapPlot(std::vector<double>{0, 1, 1}, row.quantity, units);
        ASSERT_EQ(plot.x.size(), 100u);
        ASSERT_EQ(plot.y.size(), 4u);
        EXPECT_NEAR(plot.x.front(), row.lowestSuction, 1e-9);
        EXPECT_EQ(plot.legends, (std::vector<std::string>(row.legends.begin(), row.legends.end())));
        EXPECT_EQ(plot.yLabel, row.yLabel);
        EXPECT_EQ(plot.xLabel, "Ts");
        const double td = platform::parseDouble(std::string(row.legends[0]).substr(5));
        for (std::size_t i = 0; i < plot.x.size(); ++i)
            EXPECT_NEAR(plot.y[0][i], std::max(0.0, td + plot.x[i]), 1e-9) << i;
    }
    EXPECT_EQ(MapPlot(std::vector<double>{}, MapQuantity::powerInput, testing::StagedUnits(kInternational)).title,
              "Compresor Power Input vs. Td & Ts");
    const charts::GraphPlot high =
        MapPlot(std::vector<double>{2e5}, MapQuantity::massFlowRate, testing::StagedUnits(kInternational));
    EXPECT_EQ(high.title, "Compressor Mass Flow Rate vs. Td & Ts");
    for (const auto& curve : high.y)
        for (const double y : curve)
            EXPECT_EQ(y, 100000.0);
}

}  // namespace
}  // namespace compressor

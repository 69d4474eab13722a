#include "forms/shown_cases.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/list_variable.h"
#include "framework/named_variable.h"
#include "framework/unit_systems_fixture.h"

namespace forms {
namespace {

using framework::testing::kLength;
using framework::testing::kTemperature;
using Texts = std::vector<std::string>;

// A point grid's row (a list) and a parametric row (case values), in both
// unit systems: the texts still shown give back the values exactly; a text
// typed over one ("," as the decimal point) is read and converted; cells
// inserted and removed move the values along.
TEST(ShownCasesTest, TextsStillShownGiveBackTheirExactValues) {
    struct Row {
        const char* name;
        int system;
        Texts shown;
        std::function<Texts(ShownCases&, Texts)> edit;
        std::vector<double> stored;  // SI
    };
    const std::vector<double> lengths = {0.12345, 0.0254 + 1e-9, 1e20};
    const Row rows[] = {
        {"mm, untouched", 0, {"123.5", "25.4", "1E23"}, {}, lengths},
        {"in, untouched", 1, {"4.860", "1.000", "3.93700787402E21"}, {}, lengths},
        {"mm, one typed",
         0,
         {"123.5", "25.4", "1E23"},
         [](ShownCases&, Texts texts) {
             texts[1] = "30,5";
             return texts;
         },
         {0.12345, 0.0305, 1e20}},
        {"mm, a cell inserted before the second and one removed",
         0,
         {"123.5", "25.4", "1E23"},
         [](ShownCases& cells, Texts texts) {
             cells.Insert(1);
             cells.Erase(0);
             return Texts{"7", texts[1], texts[2]};
         },
         {0.007, 0.0254 + 1e-9, 1e20}},
        {"mm, a text typed back as shown",
         0,
         {"123.5", "25.4", "1E23"},
         [](ShownCases&, Texts texts) {
             return Texts{"123.50", texts[1], texts[2]};
         },
         {0.1235, 0.0254 + 1e-9, 1e20}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const framework::CUnitSystems units = framework::testing::MakeTestUnits(row.system);
        framework::CRealArrayVariable list(framework::RealListDefinition{
            .key = "L", .label = "Lengths", .unit = kLength, .init = lengths, .flags = {.decimals = true}});
        ShownCases cells = ShownCases::OfCases(list, units);
        Texts texts;
        list.GetCaseValuesText(texts, units);
        ASSERT_EQ(texts, row.shown);
        if (row.edit)
            texts = row.edit(cells, texts);
        cells.Store(list, texts, units);
        ASSERT_EQ(list.values.size(), row.stored.size());
        for (std::size_t i = 0; i < row.stored.size(); ++i)
            EXPECT_DOUBLE_EQ(list.values[i], row.stored[i]) << i;
        if (!row.edit)
            EXPECT_EQ(list.values, lengths) << "exactly";
    }

    const framework::CUnitSystems imperial = framework::testing::MakeTestUnits(1);
    framework::CRealVariable temperature(framework::RealDefinition{
        .key = "T", .label = "T", .unit = kTemperature, .init = 300.0, .flags = {.parametric = true}});
    temperature.caseValues = {273.15 + 0.12345, 330.123456};
    ShownCases cases = ShownCases::OfCases(temperature, imperial);
    EXPECT_EQ(cases.Text(0), "32.2");
    cases.Store(temperature, {"32.2", "32.2"}, imperial);
    EXPECT_EQ(temperature.caseValues[0], 273.15 + 0.12345);
    EXPECT_DOUBLE_EQ(temperature.caseValues[1], (32.2 + 459.67) / 1.8);
}

// A case far beyond 10^15 shows with the edits' exponent, never its 300
// fixed digits, and still stores exactly.
TEST(ShownCasesTest, AHugeCaseShowsWithAnExponent) {
    const framework::CUnitSystems units = framework::testing::MakeTestUnits(0);
    framework::CRealVariable pressure(framework::RealDefinition{
        .key = "P", .label = "P", .unit = framework::testing::kNone, .init = 1.0, .flags = {.parametric = true}});
    pressure.caseValues = {1e305, -2.5e20, 12.75};
    ShownCases cases = ShownCases::OfCases(pressure, units);
    EXPECT_EQ(cases.Text(0), "1E305");
    EXPECT_EQ(cases.Text(1), "-2.5E20");
    EXPECT_EQ(cases.Text(2), "13");
    cases.Store(pressure, {"1E305", "-2.5E20", "13"}, units);
    EXPECT_EQ(pressure.caseValues, (std::vector<double>{1e305, -2.5e20, 12.75}));
}

}  // namespace
}  // namespace forms

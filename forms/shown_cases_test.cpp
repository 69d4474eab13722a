#include "forms/shown_cases.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/form.h"
#include "forms/testing/memory_form_window.h"
#include "forms/testing/one_grid_row_window.h"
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

// A list's row read through the form as Ok reads it, from a grid's row and
// from the row the form keeps for the list while no grid shows it, laid out
// at as many cells as it has texts: a cell still showing its text stands
// for the exact value it was shown from, in the store and in the judgement
// (0.1000004 m shows "100.0" mm and lies beyond the limit of 100 mm);
// another text is read whole, "," as the decimal point; a text that reads
// as no number is refused quoting it and stores nothing.
TEST(ShownCasesTest, AListsRowIsJudgedAndStoredFromTheFormAsShownOrAsTyped) {
    const framework::CUnitSystems units = framework::testing::MakeTestUnits(0);
    const std::vector<double> lengths = {0.02, 0.05, 0.1000004};
    struct Row {
        const char* name;
        Texts texts;
        const char* refusal;
        std::vector<double> stored;
    };
    const Row rows[] = {
        {"untouched", {"20.0", "50.0", "100.0"}, "Length must be lower than 100.0 mm.", lengths},
        {"the last typed", {"20.0", "50.0", "99,5"}, nullptr, {0.02, 0.05, 0.0995}},
        {"the first typed", {"25", "50.0", "99.5"}, nullptr, {0.025, 0.05, 0.0995}},
        {"one cell fewer", {"20.0", "50.0"}, nullptr, {0.02, 0.05}},
        {"a cell emptied", {"20.0", "", "99.5"}, "\"\" is not a number this box takes.", lengths},
        {"no number", {"20.0", "1-2", "99.5"}, "\"1-2\" is not a number this box takes.", lengths},
        {"beyond the limit", {"20.0", "150", "99.5"}, "Length must be lower than 100.0 mm.", {0.02, 0.15, 0.0995}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const bool kept : {false, true}) {
            SCOPED_TRACE(kept ? "kept" : "in a grid");
            framework::CLimitedRealArrayVariable list(framework::RealListDefinition{
                .key = "L",
                .label = "Length",
                .unit = kLength,
                .init = lengths,
                .limits = {.hardMin = 0.0, .hardMax = 0.1, .softMin = 0.0, .softMax = 0.1},
                .flags = {.decimals = true}});
            const ShownCases cells = ShownCases::OfCases(list, units);
            testing::GridRowForm grid(kept ? Texts{} : row.texts);
            testing::MemoryFormWindow form(Form{100, 100, {}});
            form.Typed().KeepRow({.variable = &list, .grid = testing::GridRowForm::kGrid, .texts = row.texts});
            const std::optional<std::string> refusal =
                kept ? cells.FirstKeptRefusal(form, list, row.texts.size(), units)
                     : cells.FirstRefusal(grid.Window(), testing::GridRowForm::kGrid, testing::GridRowForm::kRow,
                                          list, units);
            EXPECT_EQ(refusal.value_or(""), row.refusal == nullptr ? "" : row.refusal);
            if (kept)
                cells.StoreKeptRow(form, list, row.texts.size(), units);
            else
                cells.StoreRow(grid.Window(), testing::GridRowForm::kGrid, testing::GridRowForm::kRow, list, units);
            ASSERT_EQ(list.values.size(), row.stored.size());
            for (std::size_t i = 0; i < row.stored.size(); ++i)
                EXPECT_DOUBLE_EQ(list.values[i], row.stored[i]) << i;
            if (row.stored == lengths) {
                EXPECT_EQ(list.values, lengths) << "exactly";
            }
        }
    }

    // A kept row laid out at more cells than it holds has an empty cell, at
    // fewer the first of its texts.
    framework::CRealArrayVariable plain(
        framework::RealListDefinition{.key = "P", .label = "P", .unit = kLength, .flags = {.decimals = true}});
    testing::MemoryFormWindow form(Form{100, 100, {}});
    form.Typed().KeepRow({.variable = &plain, .grid = 1, .texts = {"1", "2"}});
    const ShownCases none;
    EXPECT_EQ(none.FirstKeptRefusal(form, plain, 3, units).value_or(""), "\"\" is not a number this box takes.");
    EXPECT_FALSE(none.FirstKeptRefusal(form, plain, 1, units));
    none.StoreKeptRow(form, plain, 1, units);
    EXPECT_EQ(plain.values, std::vector<double>{0.001});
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

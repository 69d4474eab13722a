// Coefficient cells: the texts shown, and what a cell gives back while it
// still shows its text, once edited, and for a list of which no cell changed.
#include "forms/coefficient_cells.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "forms/form.h"
#include "forms/testing/memory_form_window.h"
#include "forms/testing/one_grid_row_window.h"
#include "framework/list_variable.h"
#include "framework/named_variable.h"

namespace forms {
namespace {

using Values = std::vector<double>;
using Texts = std::vector<std::string>;
using testing::GridRowForm;

// The cells' readers over a grid's row that holds `texts`.
Values ShownValues(const CoefficientCells& cells, const Texts& texts) {
    const GridRowForm form(texts);
    return cells.ShownValues(form.Window(), GridRowForm::kGrid, GridRowForm::kRow);
}

Values StoredEach(const CoefficientCells& cells, const Texts& texts,
                  const std::function<double(std::size_t, double)>& toStored) {
    const GridRowForm form(texts);
    return cells.StoredEach(form.Window(), GridRowForm::kGrid, GridRowForm::kRow, toStored);
}

Values StoredWhole(const CoefficientCells& cells, const Texts& texts,
                   const std::function<Values(const Values&)>& toStored) {
    const GridRowForm form(texts);
    return cells.StoredWhole(form.Window(), GridRowForm::kGrid, GridRowForm::kRow, toStored);
}

// The same of the row the form keeps for a list while no grid shows it,
// laid out at `count` cells.
Values StoredEachKept(const CoefficientCells& cells, const Texts& texts, std::size_t count,
                      const std::function<double(std::size_t, double)>& toStored) {
    framework::CRealArrayVariable list(framework::RealListDefinition{.key = "C", .label = "Coefficients"});
    testing::MemoryFormWindow form(Form{100, 100, {}});
    form.Typed().KeepRow({.variable = &list, .grid = GridRowForm::kGrid, .texts = texts});
    return cells.StoredEachKept(form, list, count, toStored);
}

TEST(CoefficientCellsTest, TwelveSignificantDigitsWithoutTrailingZeros) {
    struct Row {
        double value;
        const char* text;
    };
    const Row rows[] = {
        {1044.1000000000267, "1044.1"},  // 1044.1 through kelvin and back
        {0.10000000000000001, "0.1"},
        {-2.5e-07, "-2.5E-7"},
        {0.05555555555555556, "0.0555555555556"},
        {1800.0, "1800"},
        {-0.0, "0"},
        {123456789012345.0, "1.23456789012E14"},
        {1e25, "1E25"},
        {-1.9999999999996, "-2"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(FormatCoefficient(row.value), row.text) << row.value;
}

// Converting back scales by 1/3, so a value from the remembered number and
// one read from its text differ.
std::vector<double> Thirds(const std::vector<double>& shown) {
    Values stored;
    for (const double value : shown)
        stored.push_back(value / 3.0);
    return stored;
}

TEST(CoefficientCellsTest, AListOfWhichNoCellChangedGivesItsStoredValues) {
    const Values stored = {0.1, 0.2, 0.30000000000000004};
    const Values shown = {0.30000000000000004, 0.6000000000000001, 0.9000000000000001};
    const CoefficientCells cells(stored, shown);
    ASSERT_EQ(cells.Texts(), (Texts{"0.3", "0.6", "0.9"}));
    EXPECT_EQ(StoredWhole(cells, cells.Texts(), Thirds), stored);
    EXPECT_EQ(StoredEach(cells, cells.Texts(), [](std::size_t, double v) { return v / 3.0; }), stored);
}

TEST(CoefficientCellsTest, CellsStillShownGiveTheValueTheyWereShownFrom) {
    const Values stored = {1.0, 2.0, 3.0};
    const Values shown = {1.0 / 3.0, 2.0 / 3.0, 1.0};
    const CoefficientCells cells(stored, shown);
    ASSERT_EQ(cells.Texts(), (Texts{"0.333333333333", "0.666666666667", "1"}));
    struct Row {
        const char* name;
        Texts texts;
        Values shownValues;
    };
    const Row rows[] = {
        {"the middle cell edited", {"0.333333333333", "5", "1"}, {1.0 / 3.0, 5.0, 1.0}},
        {"a cell typed with the text another cell shows",
         {"0.666666666667", "0.666666666667", "1"},
         {0.666666666667, 2.0 / 3.0, 1.0}},
        {"a cell beyond the shown ones",
         {"0.333333333333", "0.666666666667", "1", "7"},
         {1.0 / 3.0, 2.0 / 3.0, 1.0, 7.0}},
        {"fewer cells", {"0.333333333333"}, {1.0 / 3.0}},
        {"no number", {"x", "0.666666666667", "1"}, {0.0, 2.0 / 3.0, 1.0}},
        // Read whole as the edits read: never by the leading part ("1-2"
        // as 1, "1,5" as 1); a text that is no number is its caller's to
        // refuse.
        {"a comma as the point", {"1,5", "0.666666666667", "1"}, {1.5, 2.0 / 3.0, 1.0}},
        {"1-2, no number whole", {"1-2", "0.666666666667", "1"}, {0.0, 2.0 / 3.0, 1.0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ShownValues(cells, row.texts), row.shownValues);
        // As a whole, every value goes through the conversion once a cell
        // changed.
        EXPECT_EQ(StoredWhole(cells, row.texts, Thirds), Thirds(row.shownValues));
        // Value by value, the cells still shown keep their stored values.
        const Values each = StoredEach(cells, row.texts, [](std::size_t, double v) { return v * 3.0; });
        ASSERT_EQ(each.size(), row.texts.size());
        for (std::size_t i = 0; i < each.size(); ++i) {
            const bool still = i < cells.Texts().size() && row.texts[i] == cells.Texts()[i];
            EXPECT_EQ(each[i], still ? stored[i] : row.shownValues[i] * 3.0) << i;
        }
        // The row kept for a list no grid shows gives the same.
        EXPECT_EQ(StoredEachKept(cells, row.texts, row.texts.size(), [](std::size_t, double v) { return v * 3.0; }),
                  each);
    }
}

// The conversion learns the index, for a polynomial's degree.
TEST(CoefficientCellsTest, StoredEachPassesTheIndex) {
    const CoefficientCells cells({}, {});
    const Values stored =
        StoredEach(cells, {"2", "2", "2"}, [](std::size_t i, double v) { return v * static_cast<double>(i); });
    EXPECT_EQ(stored, (Values{0.0, 2.0, 4.0}));
    // A kept row laid out at fewer cells gives its first ones.
    EXPECT_EQ(StoredEachKept(cells, {"2", "2", "2"}, 2, [](std::size_t i, double v) { return v * double(i + 1); }),
              (Values{2.0, 4.0}));
}

}  // namespace
}  // namespace forms

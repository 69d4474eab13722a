// The two detailed-efficiency pages offscreen over a real compressor and the
// staged refrigerants: the compressor definition's model dialogs reaching
// the isentropic page, "->>" running the volumetric page, whose Ok ends
// both; the map's chart through the graph data; a page ending with 0 when
// Plot finds no spline library; the arrows; counts typed over others;
// help.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "charts/graph_data.h"
#include "components/compressor.h"
#include "desktop/controls/edit_grid.h"
#include "desktop/controls/up_down.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "desktop/ui/testing/type_over.h"
#include "desktop/ui/testing/waits.h"
#include "dialogs/compressor/detailed_efficiency_form.h"
#include "dialogs/compressor/dialog_test_support.h"
#include "dialogs/compressor/ui/compressor_def_dlg.h"
#include "dialogs/compressor/ui/det_comp_eff_def_dlg.h"
#include "dialogs/compressor/ui/widget_test_support.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "testing/temp_folder.h"

namespace compressor {
namespace {

using namespace compressor::detailed_efficiency_form;

using testing::Child;
using testing::Record;
using ui::testing::ScriptedDialogRunner;
using ui::testing::ScriptedPresenter;

// The fixture gives each test its own staged international units and an unfilled compressor "C1",
// as GoogleTest builds a new fixture object per test. The tests that loop over rows do not use
// this compressor: they build one inside the loop, so that nothing one row stores can reach the
// next.
class DetCompEffDefDlgTest : public ::testing::Test {
protected:
    // Declared before the compressor, so the units are in place when it is built and are still
    // there when it is destroyed. The expected cell texts, such as kg/h and °C for the map, hold
    // only under these units. The const_cast is there because the context takes a pointer to
    // non-const units while the staged ones are const.
    framework::ScopedContext m_units{
        {.unitSystems = const_cast<framework::CUnitSystems*>(&testing::StagedUnits(testing::kInternational))}};
    components::CCompressor m_compressor{"C1"};
};

// The definition dialog's "Detailed Efficiencies" opens the isentropic
// page; "->>" runs the volumetric page: its Cancel keeps the first page
// open, its Ok ends both with 1 and the stores stay.
TEST_F(DetCompEffDefDlgTest, NextRunsTheVolumetricPageWhoseOkEndsBoth) {
    ScriptedPresenter presenter;
    ProgramCompressorModelDialogs models(fluids::testing::StagedRefrigerants());
    ScriptedDialogRunner runner;
    // The first page's result after each of its two presses of "->>". They are kept outside the
    // step so that they can be checked once the runs are over.
    int nextResults[2] = {};
    // Steps are taken in the order dialogs open, not the order they end. This one is still running
    // when its two clicks on "->>" open the volumetric page, and each opening takes the next step
    // pushed below.
    runner.steps.push_back([&](QDialog& first) {
        first.show();
        QRadioButton* map = Child<QRadioButton>(first, kDetMapOption);
        QTest::mouseClick(map, Qt::LeftButton);
        EXPECT_TRUE(map->isChecked());
        EXPECT_FALSE(Child<QRadioButton>(first, kDetCorrelationOption)->isChecked());
        // The click returns only when the volumetric page's modal run is over, so the result read
        // on the next line already reflects how that page ended. This first press meets the Cancel
        // step.
        QTest::mouseClick(Child<QPushButton>(first, kDetNextButton), Qt::LeftButton);
        nextResults[0] = first.result();
        // The second press meets the Ok step. It can work only because the Cancel before it left
        // this page open.
        QTest::mouseClick(Child<QPushButton>(first, kDetNextButton), Qt::LeftButton);
        nextResults[1] = first.result();
        return first.result();
    });
    runner.steps.push_back([](QDialog& second) {
        // The map was clicked on the first page only; finding it checked here shows that the
        // choice travels to the volumetric page. The correlation option is disabled there, so the
        // choice cannot be changed back on this page.
        EXPECT_TRUE(Child<QRadioButton>(second, kDetMapOption)->isChecked()) << "the first page's choice";
        EXPECT_FALSE(Child<QRadioButton>(second, kDetCorrelationOption)->isEnabled());
        QTest::mouseClick(Child<QPushButton>(second, forms::kIdCancel), Qt::LeftButton);
        return second.result();
    });
    // The second opening of the volumetric page: Ok is pressed with nothing edited, and its 1 must
    // end the first page too.
    runner.steps.push_back([](QDialog& second) {
        QTest::mouseClick(Child<QPushButton>(second, forms::kIdOk), Qt::LeftButton);
        return second.result();
    });
    EXPECT_EQ(models.DetailedEfficiencies(m_compressor, 1e-4, 50, "R22", 0), forms::kIdOk);
    // The volumetric page appears twice, once per press of "->>", and the isentropic page once: it
    // stayed the same open dialog throughout.
    EXPECT_EQ(runner.ran, (std::vector<QString>{"CDetCompEffDefDlg1", "CDetCompEffDefDlg2", "CDetCompEffDefDlg2"}));
    EXPECT_EQ(nextResults[0], 0) << "still open after the second page's Cancel";
    EXPECT_EQ(nextResults[1], forms::kIdOk);
    // Both variables hold 1 for the map, DECoeff1 for the isentropic page and DECoeff2 for the
    // volumetric one, although the option was clicked on one page alone.
    EXPECT_EQ(m_compressor.FindIntegerVariable("DECoeff1")->value, 1);
    EXPECT_EQ(m_compressor.FindIntegerVariable("DECoeff2")->value, 1);
    EXPECT_TRUE(presenter.boxes.empty());
}

// The map's four curves reach the chart dialog through the graph data.
TEST_F(DetCompEffDefDlgTest, PlotShowsTheMapInTheChartDialog) {
    // 1 makes the volumetric page open on its map; without it the chart would not be drawn from
    // the ARI coefficients set next.
    m_compressor.FindIntegerVariable("DECoeff2")->value = 1;
    // Only the constant term is set, so the mass flow is the same at whatever temperatures the
    // chart samples, and the expected value does not depend on which point is read.
    m_compressor.VolumetricARI->values = {0.02, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    CDetCompEffDefDlg2 page(nullptr, fluids::testing::StagedRefrigerants());
    ScriptedDialogRunner runner;
    runner.steps.push_back([](QDialog& dialog) {
        QTest::mouseClick(Child<QPushButton>(dialog, kDetPlotButton), Qt::LeftButton);
        // What a step returns is what the modal run yields. Returning 2 therefore makes Define
        // return 2 without a click on Cancel.
        return forms::kIdCancel;
    });
    // The chart dialog is a second modal run, nested in the click on Plot. The graph data is
    // global, so it is read here, while the chart it was filled for is open.
    runner.steps.push_back([](QDialog&) {
        EXPECT_EQ(charts::GraphSeriesCount, 4);
        EXPECT_EQ(charts::GraphPointCount, 100);
        EXPECT_EQ(charts::GraphLegends,
                  (std::vector<std::string>{"Td = 20.00", "Td = 35.00", "Td = 50.00", "Td = 65.00"}));
        // 0.02 kg/s is 72 kg/h at every temperature.
        EXPECT_NEAR(charts::GraphY[2][40], 72.0, 1e-9);
        return 1;
    });
    EXPECT_EQ(page.Define(&m_compressor, 1e-4, 50, "R22"), forms::kIdCancel);
    EXPECT_EQ(runner.ran, (std::vector<QString>{"CDetCompEffDefDlg2", "CDialogGraph"}));
}

// The map's cells show 12 digits of the map in °C and kg/h (0.29 kg/s +
// 0.001 kg/s/K · 273.15 K, times 3600: 2027.34 kg/h; 3.6 kg/h/K), each
// column as wide as its text, and Copy takes the texts shown.
TEST_F(DetCompEffDefDlgTest, MapCellsShowTwelveDigitsAndCopyTakesThem) {
    m_compressor.FindIntegerVariable("DECoeff2")->value = 1;
    // The constant term and one linear term, in kg/s and K. The move to °C changes the constant
    // alone: 0.29 · 3600 = 1044 and 0.001 · 273.15 · 3600 = 983.34, together 2027.34, while the
    // slope is only scaled, to 3.6.
    m_compressor.VolumetricARI->values = {0.29, 1e-3, 0, 0, 0, 0, 0, 0, 0, 0};
    CDetCompEffDefDlg2 page(nullptr, fluids::testing::StagedRefrigerants());
    ScriptedDialogRunner runner;
    runner.steps.push_back([](QDialog& dialog) {
        dialog.show();
        auto* grid = Child<controls::CEditGridwithVar>(dialog, kDetMapGrid);
        // Gathers the row in the layout Copy is expected to give, tabs between cells and a newline
        // after the last. The clipboard is thus compared with what the grid really shows, not with
        // a second literal.
        std::string shown;
        // Column 0 is the caption, so the ten coefficients sit in columns 1 to 10.
        for (int col = 1; col <= 10; ++col) {
            const std::string text = grid->GetTextMatrix(1, col);
            shown += text + (col < 10 ? "\t" : "\n");
            EXPECT_GE(grid->columnWidth(col), grid->fontMetrics().horizontalAdvance(QString::fromStdString(text)))
                << col;
        }
        EXPECT_EQ(shown, "2027.34\t3.6\t0\t0\t0\t0\t0\t0\t0\t0\n");
        // The current cell (1, 1) and the far corner (1, 10) span the coefficient row without its
        // caption, which is what Copy must take.
        grid->SetRow(1);
        grid->SetCol(1);
        grid->SetRowSel(1);
        grid->SetColSel(10);
        QTest::mouseClick(Child<QPushButton>(dialog, kDetCopyButton), Qt::LeftButton);
        // Comparing the whole list also shows that Copy put exactly one text on the clipboard.
        EXPECT_EQ(ui::testing::testClipboard().texts, std::vector<std::string>{shown});
        return forms::kIdCancel;
    });
    EXPECT_EQ(page.Define(&m_compressor, 1e-4, 50, "R22"), forms::kIdCancel);
}

// A polynomial coefficient emptied in the grid is refused by name at Save
// Compressor and Ok, the page stays open with the cell current, and nothing
// is stored (never a 0 for it).
TEST_F(DetCompEffDefDlgTest, AnEmptiedCoefficientIsRefusedAtSaveAndOk) {
    ScriptedPresenter presenter;
    // 1 selects the polynomial, 0 the points. With degree 1 the polynomial has two coefficients,
    // so the grid has cells to fill in columns 1 and 2.
    m_compressor.FindIntegerVariable("DEPointsCorr2")->value = 1;
    m_compressor.FindIntegerVariable("DEPolyDegree2")->value = 1;
    m_compressor.VolumetricPoly->values = {0.9, -0.01};
    // Recorded before the page opens, so a store made at any moment of its run, by Save Compressor
    // or by Ok, would show in the comparison at the end.
    const std::string before = Record(m_compressor);
    CDetCompEffDefDlg2 page(nullptr, fluids::testing::StagedRefrigerants());
    ScriptedDialogRunner runner;
    runner.steps.push_back([](QDialog& dialog) {
        dialog.show();
        auto* grid = Child<controls::CEditGridwithVar>(dialog, kDetPolynomialGrid);
        // The cells show an efficiency in %, so the stored 0.9 reads 90.
        EXPECT_EQ(grid->GetTextMatrix(1, 1), "90");
        grid->SetTextMatrix(1, 1, "");
        // The current cell is moved to the second coefficient, which has a value. The later check
        // for column 1 then proves that the refusal itself went to the empty cell.
        grid->SetRow(1);
        grid->SetCol(2);
        QTest::mouseClick(Child<QPushButton>(dialog, kDetSaveButton), Qt::LeftButton);
        QTest::mouseClick(Child<QPushButton>(dialog, forms::kIdOk), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), 0) << "still open";
        EXPECT_EQ(grid->GetCol(), 1) << "the empty cell made current";
        return forms::kIdCancel;
    });
    EXPECT_EQ(page.Define(&m_compressor, 1e-4, 50, "R22"), forms::kIdCancel);
    // One refusal for each of the two buttons pressed.
    ASSERT_EQ(presenter.boxes.size(), 2u);
    for (const auto& box : presenter.boxes)
        EXPECT_EQ(box.text, "You have to set values for all polynomial coefficients.");
    EXPECT_EQ(Record(m_compressor), before);
}

// Plot by points without a spline library in the current folder: 1008, the
// page ends with 0 and the compressor is as it was.
TEST_F(DetCompEffDefDlgTest, PlotWithoutTheLibraryEndsThePageWithZero) {
    // An empty folder made the current one, so that the search for the spline library finds
    // nothing there. It is declared before the page and so outlives it.
    calyx::testing::TempFolder folder("detailed");
    folder.Enter();
    ScriptedPresenter presenter;
    // 0 selects the points. The count DENumbPoint1 is left alone: the page opens with three
    // points, which the three ratios and efficiencies below fill.
    m_compressor.FindIntegerVariable("DEPointsCorr1")->value = 0;
    m_compressor.CompPressureRatio1->values = {2, 3, 4};
    m_compressor.CompPressureRatio2->values = {0.6, 0.7, 0.65};
    const std::string before = Record(m_compressor);
    CDetCompEffDefDlg1 page(nullptr, fluids::testing::StagedRefrigerants());
    ScriptedDialogRunner runner;
    runner.steps.push_back([](QDialog& dialog) {
        // The arrows step the count and the grid follows; up again at 4 then down.
        auto* arrows = Child<controls::UpDown>(dialog, kDetPointsArrows);
        // A negative delta steps the count up: -1 takes it from 3 to 4. The grid then has five
        // columns, the caption and four points.
        emit arrows->deltaPos(-1);
        EXPECT_EQ(Child<QLineEdit>(dialog, kDetPointsEdit)->text(), QStringLiteral("4"));
        EXPECT_EQ(Child<controls::CEditGridwithVar>(dialog, kDetPointsGrid)->GetCols(), 5);
        // Back to the three points that have values, so that Plot gets as far as loading the
        // library.
        emit arrows->deltaPos(+1);
        QTest::mouseClick(Child<QPushButton>(dialog, kDetPlotButton), Qt::LeftButton);
        return dialog.result();
    });
    EXPECT_EQ(page.Define(&m_compressor, 1e-4, 50, "R22", 1), 0);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Error Opening DLL.");
    // Neither the count stepped up and down nor the attempt to plot leaves a trace in the
    // compressor.
    EXPECT_EQ(Record(m_compressor), before);
}

// A count typed over another lays out its grid only once committed: "35"
// over 5 points never cuts the grid to 3, "12" over degree 2 never drops a2;
// the cells typed stay and Ok stores them.
TEST_F(DetCompEffDefDlgTest, ACountTypedOverAnotherKeepsEveryCell) {
    using Texts = std::vector<std::string>;
    // One case per kind of count. The cells typed differ from the values the compressor starts
    // with (80 % against 0.9, for instance), so what is found stored at the end can only have come
    // from the grid.
    struct Row {
        const char* name;
        int pointsOrPolynomial;  // 0 points, 1 polynomial
        int edit, grid;
        const char* count;                         // the count stored and shown
        const char* over;                          // typed over it, beyond its limits
        std::vector<std::pair<int, Texts>> cells;  // grid rows typed in full
        std::vector<double> stored;                // by Ok: the ratios, or the coefficients
    };
    // Each text typed over begins with a digit that would be a valid smaller count by itself. A
    // page that laid out its grid at each key would pass through that smaller grid on the way.
    const Row rows[] = {
        {"points",
         0,
         kDetPointsEdit,
         kDetPointsGrid,
         "5",
         "35",
         {{0, {"2", "3", "4", "5", "6"}}, {1, {"50", "60", "70", "80", "90"}}},
         {2, 3, 4, 5, 6}},
        // The coefficients of an efficiency in %: 80 % is 0.8.
        {"degree",
         1,
         kDetDegreeEdit,
         kDetPolynomialGrid,
         "2",
         "12",
         {{1, {"80", "-2", "0.5"}}},
         {0.8, -0.02, 0.005}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        components::CCompressor compressor{"C1"};
        // This alone decides which of the two grids is in use. Both counts are set in either case,
        // and the one for the other grid does not matter.
        compressor.FindIntegerVariable("DEPointsCorr2")->value = row.pointsOrPolynomial;
        compressor.FindIntegerVariable("DENumbPoint2")->value = 5;
        compressor.FindIntegerVariable("DEPolyDegree2")->value = 2;
        compressor.VolPressureRatio1->values = {1.5, 2.5, 3.5, 4.5, 5.5};
        compressor.VolPressureRatio2->values = {0.4, 0.5, 0.6, 0.7, 0.8};
        compressor.VolumetricPoly->values = {0.9, -0.01, 0.001};
        CDetCompEffDefDlg2 page(nullptr, fluids::testing::StagedRefrigerants());
        ScriptedPresenter presenter;
        ScriptedDialogRunner runner;
        runner.steps.push_back([&](QDialog& dialog) {
            dialog.show();
            // Active, so that Tab leaves the edit.
            EXPECT_TRUE(ui::testing::ShowActive(dialog));
            auto* grid = Child<controls::CEditGridwithVar>(dialog, row.grid);
            // Text k goes into column k + 1, past the caption: for the degree row "80", "-2" and
            // "0.5" fill columns 1, 2 and 3 of row 1.
            for (const auto& [gridRow, texts] : row.cells)
                for (std::size_t k = 0; k < texts.size(); ++k)
                    grid->SetTextMatrix(gridRow, int(k) + 1, texts[k]);
            const int columns = grid->GetCols();
            // The check handed to the typing helper. It compares the width as well as the texts,
            // and its argument tells in a failure at which moment the grid changed.
            const auto cellsKept = [&](const std::string& when) {
                EXPECT_EQ(grid->GetCols(), columns) << when;
                for (const auto& [gridRow, texts] : row.cells)
                    for (std::size_t k = 0; k < texts.size(); ++k)
                        EXPECT_EQ(grid->GetTextMatrix(gridRow, int(k) + 1), texts[k]) << when;
            };
            auto* edit = Child<QLineEdit>(dialog, row.edit);
            EXPECT_EQ(edit->text(), QString::fromLatin1(row.count));
            // The stored count is typed last, so that Ok meets a count within its limits and
            // accepts the page.
            ui::testing::TypeOverKeyByKey(*edit, {row.over, row.count}, cellsKept);
            QTest::mouseClick(Child<QPushButton>(dialog, forms::kIdOk), Qt::LeftButton);
            return dialog.result();
        });
        EXPECT_EQ(page.Define(&compressor, 1e-4, 50, "R22"), forms::kIdOk);
        // The text after << is evaluated only when the expectation fails, that is when there is a
        // box, so indexing the empty list is not reached.
        EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes[0].text;
        const std::vector<double>& stored =
            row.pointsOrPolynomial == 0 ? compressor.VolPressureRatio1->values : compressor.VolumetricPoly->values;
        // Guards the indexing below, and shows that no value was cut off: five ratios, or three
        // coefficients for degree 2. As an ASSERT it leaves the whole test, so the remaining rows
        // are then not run.
        ASSERT_EQ(stored.size(), row.stored.size());
        for (std::size_t k = 0; k < stored.size(); ++k)
            EXPECT_NEAR(stored[k], row.stored[k], 1e-12) << k;
    }
}

// A count of the volumetric page emptied (End, Backspace) or typed over
// with a key the edit drops, then left, stays empty: no default comes back
// to lay out its grid, whose cells all stay. A smaller count typed then
// hides cells, the count typed again shows them, and Ok stores them.
TEST_F(DetCompEffDefDlgTest, AnEmptiedCountLeftKeepsItsGridAndSmallerCountsHideNoCell) {
    using Texts = std::vector<std::string>;
    using ui::testing::Emptying;
    // One case per count and way of emptying it. The grid's width follows from the smaller count:
    // 3 points need 3 + 1 = 4 columns, and degree 0 has one coefficient, so 1 + 1 = 2.
    struct Row {
        const char* name;
        int pointsOrPolynomial;
        int edit, grid;
        Emptying way;
        const char* count;    // stored and typed again
        const char* smaller;  // typed after leaving it empty
        int columns;          // of the grid then, the caption column included
        std::vector<std::pair<int, Texts>> cells;
        std::vector<double> stored;  // by Ok: the ratios, or the coefficients
    };
    const std::vector<std::pair<int, Texts>> points = {{0, {"2", "3", "4", "5", "6"}},
                                                       {1, {"50", "60", "70", "80", "90"}}};
    // The coefficients of an efficiency in %: 80 % is 0.8.
    const std::vector<std::pair<int, Texts>> coefficients = {{1, {"80", "-2", "0.5", "0.25"}}};
    const Row rows[] = {
        {"points, Backspace",
         0,
         kDetPointsEdit,
         kDetPointsGrid,
         Emptying::backspaces,
         "5",
         "3",
         4,
         points,
         {2, 3, 4, 5, 6}},
        {"points, a dropped key",
         0,
         kDetPointsEdit,
         kDetPointsGrid,
         Emptying::droppedKey,
         "5",
         "3",
         4,
         points,
         {2, 3, 4, 5, 6}},
        {"degree, Backspace",
         1,
         kDetDegreeEdit,
         kDetPolynomialGrid,
         Emptying::backspaces,
         "3",
         "0",
         2,
         coefficients,
         {0.8, -0.02, 0.005, 0.0025}},
        {"degree, a dropped key",
         1,
         kDetDegreeEdit,
         kDetPolynomialGrid,
         Emptying::droppedKey,
         "3",
         "0",
         2,
         coefficients,
         {0.8, -0.02, 0.005, 0.0025}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        components::CCompressor compressor{"C1"};
        compressor.FindIntegerVariable("DEPointsCorr2")->value = row.pointsOrPolynomial;
        compressor.FindIntegerVariable("DENumbPoint2")->value = 5;
        compressor.FindIntegerVariable("DEPolyDegree2")->value = 3;
        compressor.VolPressureRatio1->values = {1.5, 2.5, 3.5, 4.5, 5.5};
        compressor.VolPressureRatio2->values = {0.4, 0.5, 0.6, 0.7, 0.8};
        compressor.VolumetricPoly->values = {0.9, -0.01, 0.001, 0.0001};
        CDetCompEffDefDlg2 page(nullptr, fluids::testing::StagedRefrigerants());
        ScriptedPresenter presenter;
        ScriptedDialogRunner runner;
        runner.steps.push_back([&](QDialog& dialog) {
            EXPECT_TRUE(ui::testing::ShowActive(dialog));
            auto* grid = Child<controls::CEditGridwithVar>(dialog, row.grid);
            for (const auto& [gridRow, texts] : row.cells)
                for (std::size_t k = 0; k < texts.size(); ++k)
                    grid->SetTextMatrix(gridRow, int(k) + 1, texts[k]);
            const int columns = grid->GetCols();
            // Reads a row as wide as the grid is at that moment, so comparing its result checks
            // the number of columns and their texts together.
            const auto cells = [&](int gridRow) {
                Texts texts;
                for (int column = 1; column < grid->GetCols(); ++column)
                    texts.push_back(grid->GetTextMatrix(gridRow, column));
                return texts;
            };
            auto* edit = Child<QLineEdit>(dialog, row.edit);
            // Leaving the edit is the moment a count is committed. An empty one must then neither
            // be replaced by a default nor change the grid.
            ui::testing::EmptyAndLeave(*edit, row.way);
            EXPECT_EQ(edit->text(), QString());
            EXPECT_EQ(grid->GetCols(), columns);
            for (const auto& [gridRow, texts] : row.cells)
                EXPECT_EQ(cells(gridRow), texts);
            // A valid smaller count, in contrast, is taken on leaving and narrows the grid.
            ui::testing::TypeOverAndLeave(*edit, row.smaller);
            EXPECT_EQ(grid->GetCols(), row.columns);
            // The cells still visible are the first ones, unchanged: for 3 points the ratios "2",
            // "3", "4", and for degree 0 only "80".
            for (const auto& [gridRow, texts] : row.cells)
                EXPECT_EQ(cells(gridRow), Texts(texts.begin(), texts.begin() + (row.columns - 1)));
            // Nothing is typed into the grid again, so the texts that reappear must have been kept
            // while their columns were hidden.
            ui::testing::TypeOverAndLeave(*edit, row.count);
            for (const auto& [gridRow, texts] : row.cells)
                EXPECT_EQ(cells(gridRow), texts);
            QTest::mouseClick(Child<QPushButton>(dialog, forms::kIdOk), Qt::LeftButton);
            return dialog.result();
        });
        EXPECT_EQ(page.Define(&compressor, 1e-4, 50, "R22"), forms::kIdOk);
        EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes[0].text;
        const std::vector<double>& stored =
            row.pointsOrPolynomial == 0 ? compressor.VolPressureRatio1->values : compressor.VolumetricPoly->values;
        // The full size, five ratios or four coefficients for degree 3, shows that the narrower
        // grid shown in between cut nothing from what Ok stores.
        ASSERT_EQ(stored.size(), row.stored.size());
        for (std::size_t k = 0; k < stored.size(); ++k)
            EXPECT_NEAR(stored[k], row.stored[k], 1e-12) << k;
    }
}

// A count emptied on either page is refused by every way to act there, as
// any emptied field: with the focus still in it, or after leaving it. Its
// message, the focus back in it, its grid and cells as they were, nothing
// stored, the page open; never the default count's grid (3 points or
// degree 0) nor the next page.
TEST_F(DetCompEffDefDlgTest, AnEmptiedCountIsRefusedByEveryWayToAct) {
    using Texts = std::vector<std::string>;
    using Act = std::function<void(QDialog&, QLineEdit&, int arrows)>;
    // Makes the act of clicking one button. The identifier is captured by value, as the act is run
    // long after this call has returned.
    const auto click = [](int button) -> Act {
        return [button](QDialog& dialog, QLineEdit&, int) {
            QTest::mouseClick(Child<QPushButton>(dialog, button), Qt::LeftButton);
        };
    };
    // Presses the real up button instead of emitting the signal, so whatever a mouse click does to
    // the focus happens here too.
    const auto up = [](QDialog& dialog, QLineEdit&, int arrows) {
        QTest::mouseClick(Child<controls::UpDown>(dialog, arrows)->upButton(), Qt::LeftButton);
    };
    // Puts a Tab before another act, so the edit is left empty first and the act then starts with
    // the focus elsewhere. The check on the focus makes sure that the Tab really moved it;
    // otherwise the case would be the same as the one without leaving.
    const auto leaving = [](Act act) -> Act {
        return [act](QDialog& dialog, QLineEdit& edit, int arrows) {
            QTest::keyClick(&edit, Qt::Key_Tab);
            EXPECT_NE(QApplication::focusWidget(), &edit);
            act(dialog, edit, arrows);
        };
    };
    struct Page {
        const char* name;
        bool isentropic;
        std::vector<std::pair<const char*, Act>> ways;
    };
    // Six ways on the isentropic page and eight on the volumetric one, each tried on both counts:
    // 28 runs, each with its own compressor and page.
    const Page pages[] = {
        {"isentropic",
         true,
         {{"->>", click(kDetNextButton)},
          {"Return", [](QDialog&, QLineEdit& edit, int) { QTest::keyClick(&edit, Qt::Key_Return); }},
          {"Plot", click(kDetPlotButton)},
          {"the up arrow", up},
          {"left, then ->>", leaving(click(kDetNextButton))},
          {"left, then the up arrow", leaving(up)}}},
        {"volumetric",
         false,
         {{"Ok", click(forms::kIdOk)},
          {"Alt+O",
           [](QDialog& dialog, QLineEdit&, int) { EXPECT_TRUE(ui::testing::PressAltLetter(dialog, Qt::Key_O)); }},
          {"Save Compressor", click(kDetSaveButton)},
          {"Plot", click(kDetPlotButton)},
          {"the up arrow", up},
          {"left, then Ok", leaving(click(forms::kIdOk))},
          {"left, then Save Compressor", leaving(click(kDetSaveButton))},
          {"left, then the up arrow", leaving(up)}}},
    };
    struct Count {
        const char* name;
        int pointsOrPolynomial;
        int edit, arrows, grid;
        std::vector<std::pair<int, Texts>> cells;
    };
    const Count counts[] = {
        {"points",
         0,
         kDetPointsEdit,
         kDetPointsArrows,
         kDetPointsGrid,
         {{0, {"2", "3", "4", "5", "6"}}, {1, {"50", "60", "70", "80", "90"}}}},
        {"degree", 1, kDetDegreeEdit, kDetDegreeArrows, kDetPolynomialGrid, {{1, {"80", "-2", "0.5", "0.25"}}}},
    };
    for (const Page& page : pages) {
        // The two pages keep their settings in variables of the same names that differ by this
        // last character, 1 for the isentropic page and 2 for the volumetric one.
        const char suffix = page.isentropic ? '1' : '2';
        for (const Count& count : counts) {
            for (const auto& [name, act] : page.ways) {
                SCOPED_TRACE(std::string(page.name) + ", " + count.name + ", " + name);
                components::CCompressor compressor{"C1"};
                compressor.FindIntegerVariable(std::string("DEPointsCorr") + suffix)->value =
                    count.pointsOrPolynomial;
                compressor.FindIntegerVariable(std::string("DENumbPoint") + suffix)->value = 5;
                compressor.FindIntegerVariable(std::string("DEPolyDegree") + suffix)->value = 3;
                // The stores of both pages are filled whichever page is run, so the same set-up
                // serves both. The loops go over plain pointers; the compressor keeps the
                // ownership.
                for (auto* ratios : {compressor.CompPressureRatio1.get(), compressor.VolPressureRatio1.get()})
                    ratios->values = {1.5, 2.5, 3.5, 4.5, 5.5};
                for (auto* efficiencies : {compressor.CompPressureRatio2.get(), compressor.VolPressureRatio2.get()})
                    efficiencies->values = {0.4, 0.5, 0.6, 0.7, 0.8};
                for (auto* polynomial : {compressor.CompressorPoly.get(), compressor.VolumetricPoly.get()})
                    polynomial->values = {0.9, -0.01, 0.001, 0.0001};
                ScriptedPresenter presenter;
                // The message box takes the focus away, as a real one would. Without this the
                // check that the focus is in the edit could pass although the page never put it
                // back.
                presenter.takesFocus = true;
                ScriptedDialogRunner runner;
                runner.steps.push_back([&](QDialog& dialog) {
                    EXPECT_TRUE(ui::testing::ShowActive(dialog));
                    auto* grid = Child<controls::CEditGridwithVar>(dialog, count.grid);
                    for (const auto& [gridRow, texts] : count.cells)
                        for (std::size_t k = 0; k < texts.size(); ++k)
                            grid->SetTextMatrix(gridRow, int(k) + 1, texts[k]);
                    const int columns = grid->GetCols();
                    // Recorded after the cells are typed and before the count is emptied, so the
                    // comparison below covers just the act under test.
                    const std::string before = Record(compressor);
                    auto* edit = Child<QLineEdit>(dialog, count.edit);
                    // Empties the edit but stays in it. Only the acts wrapped by leaving move out
                    // of it before they press anything.
                    ui::testing::Empty(*edit, ui::testing::Emptying::backspaces);
                    act(dialog, *edit, count.arrows);
                    EXPECT_TRUE(dialog.isVisible());
                    // Together with the visible dialog this is the state after a refusal: the user
                    // is back in the field at fault, which is still empty, with no default filled
                    // in.
                    EXPECT_EQ(QApplication::focusWidget(), edit);
                    EXPECT_EQ(edit->text(), QString());
                    EXPECT_EQ(grid->GetCols(), columns);
                    for (const auto& [gridRow, texts] : count.cells)
                        for (std::size_t k = 0; k < texts.size(); ++k)
                            EXPECT_EQ(grid->GetTextMatrix(gridRow, int(k) + 1), texts[k]) << k;
                    EXPECT_EQ(Record(compressor), before);
                    return forms::kIdCancel;
                });
                // Each page is a temporary that lives to the end of the full expression, so it
                // exists for the whole modal run and is gone before the results are checked.
                const int result = page.isentropic
                                       ? CDetCompEffDefDlg1(nullptr, fluids::testing::StagedRefrigerants())
                                             .Define(&compressor, 1e-4, 50, "R22", 0)
                                       : CDetCompEffDefDlg2(nullptr, fluids::testing::StagedRefrigerants())
                                             .Define(&compressor, 1e-4, 50, "R22");
                EXPECT_EQ(result, forms::kIdCancel);
                // Rules out the volumetric page after "->>" or Return, and the chart after Plot: a
                // refused act must open nothing.
                EXPECT_EQ(runner.ran.size(), 1u) << "no page but this one";
                // One box and no more: leaving the empty edit and then acting must not bring the
                // message twice. The size is asserted because the next line indexes the list.
                ASSERT_EQ(presenter.boxes.size(), 1u);
                // The quotes hold the refused text, which is empty here.
                EXPECT_EQ(presenter.boxes[0].text, "\"\" is not a number this box takes.");
            }
        }
    }
}

// The two pages share one help topic, and it can be asked of a page that was built but never
// opened.
TEST_F(DetCompEffDefDlgTest, HelpTopic) {
    EXPECT_EQ(CDetCompEffDefDlg1(nullptr, fluids::testing::StagedRefrigerants()).helpTopic(), "::/5.3.4.htm");
    EXPECT_EQ(CDetCompEffDefDlg2(nullptr, fluids::testing::StagedRefrigerants()).helpTopic(), "::/5.3.4.htm");
}

}  // namespace
}  // namespace compressor

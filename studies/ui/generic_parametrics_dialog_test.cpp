// The "Parametric Studies" window driven through its controls: what it shows
// on a theoretical and a two-group study, OK writing the study, every way
// out without OK leaving it alone, the refrigerant row opening its list and
// a refused soft limit reopening the cell's edit.
#include "studies/ui/generic_parametrics_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desktop/controls/edit_grid.h"
#include "desktop/controls/numeric_edit.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "framework/context.h"
#include "studies/parametric_study.h"
#include "studies/theoretical_cycle.h"
#include "studies/two_group_study_test_support.h"

namespace studies {
namespace {

using ui::testing::ScriptedDialogRunner;
using ui::testing::ScriptedPresenter;

// Positions in the theoretical study's list, counted from 0; a list item's number is not its grid
// row.
constexpr int kCondensationTemperature = 3;
constexpr int kEvaporationTemperature = 6;
constexpr int kRefrigerant = 10;

template <typename T>
T* ParametricsControl(const QWidget& dialog, const char* name) {
    T* control = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

void Click(const QWidget& dialog, const char* button) {
    // QAbstractButton covers push buttons, check boxes and radios alike; click() does nothing on a
    // disabled one.
    ParametricsControl<QAbstractButton>(dialog, button)->click();
}

void SelectItem(const QWidget& dialog, int item) {
    // Selects one item and leaves the others as they are, like a user's click in a multi-selection
    // list; the dialog hears of it through itemSelectionChanged.
    ParametricsControl<QListWidget>(dialog, "c2081")->item(item)->setSelected(true);
}

// The whole row with its fixed columns: index 0 is the label, 1 the unit, 2 the first case.
std::vector<std::string> GridRow(const controls::CEditGridwithVar& grid, int row) {
    std::vector<std::string> cells;
    for (int col = 0; col < grid.GetCols(); ++col)
        cells.push_back(grid.GetTextMatrix(row, col));
    return cells;
}

// A user's click on a grid cell.
void ClickParametricsCell(controls::CEditGridwithVar& grid, int row, int col) {
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.item(row, col)).center());
}

std::unique_ptr<CTheoreticalCycle> Theoretical(int cases) {
    auto study = std::make_unique<CTheoreticalCycle>();
    study->FindIntegerVariable("TheoCycParametrics")->value = cases > 1 ? 1 : 0;
    study->SetCaseCount(cases);
    return study;
}

// The members' order counts: the presenter, the runner and the context are there before the dialog
// is built, and they outlive it.
class GenericParametricsDialogTest : public ::testing::Test {
protected:
    GenericParametricsDialogTest()
        : context({.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits())}),
          dialog(fluids::testing::StagedRefrigerants(), fluids::testing::StagedSiUnits()) {}

    ScriptedPresenter presenter;
    // Each dialog run modally takes the next entry of steps, which plays the user and returns the
    // dialog's result.
    ScriptedDialogRunner runner;
    framework::ScopedContext context;
    CGenericParametricsDlg dialog;
};

// Chooses the evaporation temperature, fills its row from -10 to 10 with Apply and presses OK.
// Over three cases that gives -10, 0 and 10 °C, stored as 263.15, 273.15 and 283.15 K.
TEST_F(GenericParametricsDialogTest, OkWritesWhatTheControlsDefined) {
    auto study = Theoretical(3);
    CParametricStudy record;
    record.SetTheoreticalCycle(*study);
    runner.steps.push_back([](QDialog& shown) {
        EXPECT_EQ(shown.windowTitle(), QStringLiteral("Parametric Studies"));
        // isHidden tells whether the control itself was hidden, so the check holds even if the
        // window is not on screen.
        EXPECT_TRUE(ParametricsControl<QGroupBox>(shown, "c2080")->isHidden());
        EXPECT_FALSE(ParametricsControl<QRadioButton>(shown, "c2075")->isHidden());
        EXPECT_EQ(ParametricsControl<QRadioButton>(shown, "c2075")->text(), QStringLiteral("Theoretical Cycle"));
        EXPECT_TRUE(ParametricsControl<QRadioButton>(shown, "c2075")->isChecked());
        for (const char* hidden : {"c2079", "c2078", "c2077", "c2076", "c1461", "c1964"})
            EXPECT_TRUE(ParametricsControl<QRadioButton>(shown, hidden)->isHidden()) << hidden;
        EXPECT_EQ(ParametricsControl<QListWidget>(shown, "c2081")->count(), 12);
        EXPECT_FALSE(ParametricsControl<QCheckBox>(shown, "c1872")->isEnabled());
        auto* grid = ParametricsControl<controls::CEditGridwithVar>(shown, "c1171");
        EXPECT_EQ(GridRow(*grid, 0), (std::vector<std::string>{"", "Units", "Case 1", "Case 2", "Case 3"}));

        SelectItem(shown, kEvaporationTemperature);
        // 0xB0 is the degree sign in Windows-1252. The literal is split because the C would
        // otherwise be read as a further hex digit. Only case 1 starts with a value.
        EXPECT_EQ(GridRow(*grid, 1), (std::vector<std::string>{"Evaporation Temperature",
                                                               "\xB0"
                                                               "C",
                                                               "0.00", "", ""}));
        EXPECT_TRUE(ParametricsControl<QCheckBox>(shown, "c1872")->isEnabled());
        Click(shown, "c1872");
        auto* initial = ParametricsControl<controls::CNumericEdit>(shown, "c1030");
        auto* final = ParametricsControl<controls::CNumericEdit>(shown, "c1037");
        EXPECT_TRUE(initial->isEnabled());
        EXPECT_EQ(initial->text(), QStringLiteral("0.00"));
        initial->clear();
        QTest::keyClicks(initial, QStringLiteral("-10"));
        final->clear();
        // With no final value Apply is disabled; typing 10 has to enable it, or the click below
        // would do nothing.
        EXPECT_FALSE(ParametricsControl<QPushButton>(shown, "c1177")->isEnabled());
        QTest::keyClicks(final, QStringLiteral("10"));
        Click(shown, "c1177");
        // Index 3 is case 2, halfway between the two ends: -10 + 20 / 2 = 0.
        EXPECT_EQ(GridRow(*grid, 1)[3], "0.00");
        Click(shown, "c1");
        return shown.result();
    });
    EXPECT_EQ(dialog.EditStudy(record), QDialog::Accepted);
    const auto* evaporation = study->FindRealVariable("TheoCycEvapTemp");
    EXPECT_TRUE(evaporation->varied);
    ASSERT_EQ(evaporation->caseValues.size(), 3u);
    EXPECT_NEAR(evaporation->caseValues[0], 263.15, 1e-9);
    EXPECT_NEAR(evaporation->caseValues[2], 283.15, 1e-9);
    // The condensing temperature was not chosen, yet it too has a value for each case.
    EXPECT_EQ(study->FindRealVariable("TheoCycCondTemp")->caseValues.size(), 3u);
}

// Makes the same changes before each way out and expects the study as it was. The one dialog is
// opened again on a new record each time, so this also covers a second Open.
TEST_F(GenericParametricsDialogTest, CancelEscapeAndTheCloseBoxChangeNothing) {
    const std::vector<std::pair<const char*, std::function<void(QDialog&)>>> exits = {
        {"Cancel", [](QDialog& d) { Click(d, "c2"); }},
        {"Escape", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        // One press on the grid, with the focus there.
        {"Escape on the grid",
         [](QDialog& d) {
             auto* grid = ParametricsControl<controls::CEditGridwithVar>(d, "c1171");
             grid->setFocus();
             QTest::keyClick(grid, Qt::Key_Escape);
             EXPECT_FALSE(d.isVisible()) << "closed at the first press";
         }},
        {"close box", [](QDialog& d) { d.close(); }},
    };
    for (const auto& exit : exits) {
        SCOPED_TRACE(exit.first);
        const std::function<void(QDialog&)>& leave = exit.second;
        auto study = Theoretical(2);
        auto* condensation = study->FindRealVariable("TheoCycCondTemp");
        // Starts with a varied parameter at 40 and 45 °C, so that Delete All Parameters has
        // something to remove.
        condensation->varied = true;
        condensation->caseValues = {313.15, 318.15};
        CParametricStudy record;
        record.SetTheoreticalCycle(*study);
        runner.steps.push_back([&leave](QDialog& shown) {
            shown.show();
            // Removes the parameter, chooses another and adds a third case: three edits that would
            // show in the study if they were written without OK.
            Click(shown, "c1270");
            SelectItem(shown, kEvaporationTemperature);
            Click(shown, "c1151");
            leave(shown);
            return shown.result();
        });
        EXPECT_EQ(dialog.EditStudy(record), QDialog::Rejected);
        EXPECT_TRUE(condensation->varied);
        EXPECT_EQ(condensation->caseValues, (std::vector<double>{313.15, 318.15}));
        EXPECT_FALSE(study->FindRealVariable("TheoCycEvapTemp")->varied);
    }
}

// A click on the label or unit column leaves the selected case where it was,
// so "&Remove Case" removes a case and never a fixed column.
TEST_F(GenericParametricsDialogTest, ClicksOnTheFixedColumnsKeepTheSelectedCase) {
    auto study = Theoretical(3);
    CParametricStudy record;
    record.SetTheoreticalCycle(*study);
    // Open without a modal run lets the test act on the dialog directly, with no step for the
    // runner.
    dialog.Open(record);
    dialog.show();
    SelectItem(dialog, kEvaporationTemperature);
    controls::CEditGridwithVar& grid = *dialog.Grid();
    // With 0.00 in case 1 the row reads 0.00, 1, 2, so the cell left after the removal tells which
    // case went.
    grid.SetTextMatrix(1, 3, "1");
    grid.SetTextMatrix(1, 4, "2");
    ClickParametricsCell(grid, 1, 3);
    EXPECT_EQ(grid.GetColSel(), 3);
    for (int fixed : {0, 1}) {
        ClickParametricsCell(grid, 1, fixed);
        EXPECT_EQ(grid.GetColSel(), 3) << fixed;
    }
    // Removes column 3, that is case 2: the 2 moves left from column 4, and the remaining headings
    // still count from Case 1.
    Click(dialog, "c1156");
    EXPECT_EQ(GridRow(grid, 0), (std::vector<std::string>{"", "Units", "Case 1", "Case 2"}));
    EXPECT_EQ(GridRow(grid, 1), (std::vector<std::string>{"Evaporation Temperature",
                                                          "\xB0"
                                                          "C",
                                                          "0.00", "2"}));
}

TEST_F(GenericParametricsDialogTest, TheRefrigerantRowOpensTheListAndTakesItsNames) {
    auto study = Theoretical(3);
    CParametricStudy record;
    record.SetTheoreticalCycle(*study);
    // The click on the refrigerant row runs the second step, the list's, before it returns, so the
    // lines after it see the row already filled. Both steps must be in place before EditStudy
    // starts.
    runner.steps.push_back([](QDialog& shown) {
        shown.show();
        SelectItem(shown, kCondensationTemperature);
        SelectItem(shown, kRefrigerant);
        auto* grid = ParametricsControl<controls::CEditGridwithVar>(shown, "c1171");
        ClickParametricsCell(*grid, 2, 3);
        EXPECT_EQ(GridRow(*grid, 2), (std::vector<std::string>{"Refrigerant", "", "R410A", "R22", ""}));
        EXPECT_FALSE(ParametricsControl<QPushButton>(shown, "c1177")->isEnabled());
        Click(shown, "c1");  // case 3 is empty
        EXPECT_TRUE(shown.isVisible());
        // Only case 1 of row 1 holds a value, so row 1, column 3 comes before row 2's empty case 3
        // in column 4.
        EXPECT_EQ(grid->GetRow(), 1) << "the condensing row's case 2 is the first empty cell";
        EXPECT_EQ(grid->GetCol(), 3);
        Click(shown, "c2");
        return shown.result();
    });
    // Goes from R22 alone to two names, which the first step reads back as R410A in case 1 and R22
    // in case 2.
    runner.steps.push_back([](QDialog& list) {
        EXPECT_EQ(list.objectName(), QStringLiteral("CParametricsRefrigerantDlg"));
        ParametricsControl<QListWidget>(list, "c1479")->setCurrentRow(0);  // R22, the row's case 1
        ParametricsControl<QListWidget>(list, "c1351")->setCurrentRow(2);
        Click(list, "c1485");
        ParametricsControl<QListWidget>(list, "c1351")->setCurrentRow(1);
        Click(list, "c1480");
        Click(list, "c1");
        return list.result();
    });
    presenter.answers.clear();
    EXPECT_EQ(dialog.EditStudy(record), QDialog::Rejected);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "You have to introduce values for all cases of selected variables.");
}

// Answers No to the question about a value past its soft limit and expects to land back on that
// cell, with its group shown and its edit open.
TEST_F(GenericParametricsDialogTest, NoToASoftLimitShowsTheGroupAndReopensTheCellsEdit) {
    testing::TwoGroupStudy study(true, 2);
    CParametricStudy record;
    record.SetStandAloneCorvex(study);
    runner.steps.push_back([](QDialog& shown) {
        shown.show();
        EXPECT_FALSE(ParametricsControl<QGroupBox>(shown, "c2080")->isHidden());
        EXPECT_EQ(ParametricsControl<QRadioButton>(shown, "c2079")->text(), QStringLiteral("Internal Fluid"));
        Click(shown, "c2079");
        EXPECT_EQ(ParametricsControl<QListWidget>(shown, "c2081")->item(0)->text(),
                  QStringLiteral("Inlet Temperature"));
        SelectItem(shown, 0);
        // Leaves the parameter's group, so that its radio found checked after OK shows that the
        // dialog switched back by itself.
        Click(shown, "c2075");
        auto* grid = ParametricsControl<controls::CEditGridwithVar>(shown, "c1171");
        // The value is written straight into the cell of case 2, without opening its edit; OK then
        // asks about it.
        grid->SetTextMatrix(1, 3, "100");
        Click(shown, "c1");
        EXPECT_TRUE(shown.isVisible());
        EXPECT_TRUE(ParametricsControl<QRadioButton>(shown, "c2079")->isChecked());
        EXPECT_TRUE(ParametricsControl<QListWidget>(shown, "c2081")->item(0)->isSelected());
        EXPECT_EQ(grid->GetRow(), 1);
        EXPECT_EQ(grid->GetCol(), 3);
        EXPECT_TRUE(grid->editor()->isVisible());
        EXPECT_EQ(grid->editor()->text(), QStringLiteral("100"));
        QTest::keyClick(grid->editor(), Qt::Key_Escape);
        Click(shown, "c2");
        return shown.result();
    });
    presenter.answers = {framework::kIdNo};
    EXPECT_EQ(dialog.EditStudy(record), QDialog::Rejected);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].kind, ScriptedPresenter::Kind::question);
    // The refused soft limit stops OK before the study is written, so the chosen parameter is not
    // marked as varied.
    EXPECT_FALSE(study.FindRealVariable("InletTemp")->varied);
}

}  // namespace
}  // namespace studies

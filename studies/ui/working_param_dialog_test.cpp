// The working cycle's "Parametric Studies" window driven from the keyboard:
// a key move on the grid acts as a click there (Automatic Fill in follows
// the row of numbers, the refrigerant row opens its list), and not in the
// other studies' window.
#include "studies/ui/working_param_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "components/compressor.h"
#include "components/heat_exchanger.h"
#include "cycle/real_cycle.h"
#include "desktop/controls/edit_grid.h"
#include "desktop/controls/numeric_edit.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "framework/context.h"
#include "studies/theoretical_cycle.h"

namespace studies {
namespace {

using ui::testing::ScriptedDialogRunner;
using ui::testing::ScriptedPresenter;

// Looks a control up by object name, which for these dialogs is "c" and the control's id, as in
// "c1872". EXPECT_NE reports a missing control but does not stop, so null still reaches the
// caller.
template <typename T>
T* Control(const QWidget& dialog, const char* name) {
    T* control = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

void SelectItem(const QWidget& dialog, const char* list, const char* label) {
    // The match is exact, so the label must be spelled as the list shows it. ASSERT_EQ leaves only
    // this helper; the calling test goes on.
    const QList<QListWidgetItem*> found =
        Control<QListWidget>(dialog, list)->findItems(QString::fromLatin1(label), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << label;
    found.front()->setSelected(true);
}

void ClickCell(controls::CEditGridwithVar& grid, int row, int col) {
    // The click goes to the viewport because an item view takes its mouse events there, and
    // visualItemRect gives viewport coordinates. The cell must already hold an item.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.item(row, col)).center());
}

// A key pressed on the grid, and what it set off once the grid has taken it.
void PressOnGrid(controls::CEditGridwithVar& grid, Qt::Key key) {
    QTest::keyClick(&grid, key);
    // keyClick returns once the key is handled; events that were only posted by then run here, so
    // the checks that follow see their effect.
    QCoreApplication::processEvents();
}

class WorkingParamDialogTest : public ::testing::Test {
protected:
    ScriptedPresenter presenter;
    ScriptedDialogRunner runner;
    // The context takes a non-const pointer while the staged units are const; the cast only
    // bridges the types, and the tests must leave the units unchanged.
    framework::ScopedContext context{
        {.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits())}};
};

TEST_F(WorkingParamDialogTest, KeyMovesOnTheGridActAsClicks) {
    cycle::CRealCycle cycle;
    components::CCompressor compressor("K1");
    components::CHeatExchanger condenser("C1");
    components::CHeatExchanger evaporator("E1");
    CWorkingParamDlg dialog(fluids::testing::StagedRefrigerants(), fluids::testing::StagedSiUnits());
    dialog.Open(&compressor, &condenser, &evaporator, cycle);
    dialog.show();
    Control<QRadioButton>(dialog, "c1963")->click();
    SelectItem(dialog, "c1859", "Subcooling");
    SelectItem(dialog, "c1859", "Refrigerant");
    controls::CEditGridwithVar& grid = *dialog.Grid();
    auto* autoFill = Control<QCheckBox>(dialog, "c1872");
    auto* initial = Control<controls::CNumericEdit>(dialog, "c1030");
    auto* apply = Control<QPushButton>(dialog, "c1177");

    // Row 1 is Subcooling and row 2 Refrigerant. The click checks Automatic Fill in; unchecking it
    // by hand next means that a checked box at the end can only come from the key move back to row
    // 1.
    ClickCell(grid, 1, 2);
    ASSERT_TRUE(autoFill->isChecked());
    autoFill->click();
    ASSERT_FALSE(autoFill->isChecked());
    EXPECT_TRUE(initial->text().isEmpty());

    // The step is queued before the key is pressed, because the list opens and is answered while
    // the key is being handled.
    runner.steps.push_back([](QDialog& list) {
        EXPECT_EQ(list.objectName(), QStringLiteral("CParametricsRefrigerantDlg"));
        Control<QPushButton>(list, "c2")->click();
        return list.result();
    });
    PressOnGrid(grid, Qt::Key_Down);
    EXPECT_EQ(grid.GetRow(), 2);
    // A step still in the queue would mean that no list had been opened.
    EXPECT_TRUE(runner.steps.empty()) << "the refrigerant row opens its list";
    EXPECT_FALSE(autoFill->isEnabled());
    EXPECT_FALSE(initial->isEnabled());
    EXPECT_FALSE(apply->isEnabled());

    PressOnGrid(grid, Qt::Key_Up);
    EXPECT_EQ(grid.GetRow(), 1);
    EXPECT_TRUE(autoFill->isEnabled());
    EXPECT_TRUE(autoFill->isChecked());
    EXPECT_TRUE(initial->isEnabled());
    // The edit was empty after the box was unchecked, so this text shows that the move up filled
    // it again.
    EXPECT_EQ(initial->text(), QStringLiteral("5.00"));
    EXPECT_TRUE(apply->isEnabled());
}

// The counterpart on the base dialog, whose variable list is "c2081" instead of "c1859". The row
// still moves from 1 to 2, which proves that the key arrived, but no list opens.
TEST_F(WorkingParamDialogTest, TheOtherStudiesWindowTakesNoKeyMoveForAClick) {
    CTheoreticalCycle study;
    CParametricStudy record;
    record.SetTheoreticalCycle(study);
    CGenericParametricsDlg dialog(fluids::testing::StagedRefrigerants(), fluids::testing::StagedSiUnits());
    dialog.Open(record);
    dialog.show();
    SelectItem(dialog, "c2081", "Condensation Temperature");
    SelectItem(dialog, "c2081", "Refrigerant");
    controls::CEditGridwithVar& grid = *dialog.Grid();
    ClickCell(grid, 1, 2);
    PressOnGrid(grid, Qt::Key_Down);
    EXPECT_EQ(grid.GetRow(), 2);  // the runner fails a list opened without a step
    EXPECT_FALSE(Control<QCheckBox>(dialog, "c1872")->isChecked());
}

}  // namespace
}  // namespace studies

// "Parametric Studies" pressed by its buttons' letters while the focus is
// still in a cell's editor or a value edit: the editor's text goes into its
// cell before the button acts, and a text that is no number stops the
// button with the dialog open. Keys sent as a user types them.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desktop/controls/edit_grid.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "desktop/ui/testing/waits.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "framework/context.h"
#include "studies/parametric_study.h"
#include "studies/theoretical_cycle.h"
#include "studies/ui/generic_parametrics_dialog.h"

namespace studies {
namespace {

using ui::testing::ScriptedPresenter;

constexpr int kCaseOne = ParametricStudyEditor::kFirstCaseColumn;

// Condensation Temperature over 5 and 7 °C, case 1 chosen and `typed`
// typed on it: the cell's editor is open with the text.
class ParametricKeysTest : public ::testing::Test {
protected:
    ParametricKeysTest()
        : context({.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits())}),
          dialog(fluids::testing::StagedRefrigerants(), fluids::testing::StagedSiUnits()) {
        study->FindIntegerVariable("TheoCycParametrics")->value = 1;
        study->SetCaseCount(2);
        condensation = study->FindRealVariable("TheoCycCondTemp");
        condensation->varied = true;
        condensation->caseValues = {278.15, 280.15};
        record.SetTheoreticalCycle(*study);
        dialog.Open(record);
        EXPECT_TRUE(ui::testing::ShowActive(dialog));
    }

    void TypeInCaseOne(const QString& typed) {
        controls::CEditGridwithVar& grid = *dialog.Grid();
        grid.setFocus();
        grid.SetRow(1);
        grid.SetCol(kCaseOne);
        QTest::keyClicks(&grid, typed.left(1));
        QTest::keyClicks(grid.editor(), typed.mid(1));
        ASSERT_EQ(grid.editor()->text(), typed);
    }

    // The button's letter shows the button down and presses it a moment
    // later.
    void AltLetter(Qt::Key key) { EXPECT_TRUE(ui::testing::PressAltLetter(dialog, key)); }

    framework::ScopedContext context;
    CGenericParametricsDlg dialog;
    std::unique_ptr<CTheoreticalCycle> study = std::make_unique<CTheoreticalCycle>();
    CParametricStudy record;
    framework::CRealVariable* condensation = nullptr;
};

TEST_F(ParametricKeysTest, AltOStoresWhatTheCellsEditorHolds) {
    ScriptedPresenter presenter;
    TypeInCaseOne(QStringLiteral("9"));
    AltLetter(Qt::Key_O);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes[0].text;
    ASSERT_EQ(condensation->caseValues.size(), 2u);
    EXPECT_DOUBLE_EQ(condensation->caseValues[0], 282.15);  // 9 °C
    EXPECT_DOUBLE_EQ(condensation->caseValues[1], 280.15);
}

TEST_F(ParametricKeysTest, AnEditorHoldingNoNumberStopsEveryButton) {
    for (const Qt::Key letter : {Qt::Key_O, Qt::Key_C, Qt::Key_R}) {
        SCOPED_TRACE(QKeySequence(letter).toString().toStdString());
        ScriptedPresenter presenter;
        TypeInCaseOne(QStringLiteral("9E"));
        AltLetter(letter);
        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_EQ(presenter.boxes[0].text, "\"9E\" is not a number this box takes.");
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), dialog.Grid()->editor());
        EXPECT_EQ(dialog.Grid()->editor()->selectedText(), QStringLiteral("9E"));
        EXPECT_EQ(dialog.Grid()->GetCols(), kCaseOne + 2) << "no case added or removed";
        EXPECT_EQ(dialog.Grid()->GetTextMatrix(1, kCaseOne), "5.00");
        QTest::keyClick(dialog.Grid()->editor(), Qt::Key_Escape);
    }
    EXPECT_EQ(condensation->caseValues, (std::vector<double>{278.15, 280.15}));
}

// Add Case by its letter takes the editor's text into case 1 first.
TEST_F(ParametricKeysTest, AddCaseByItsLetterKeepsTheTypedCase) {
    ScriptedPresenter presenter;
    TypeInCaseOne(QStringLiteral("9"));
    AltLetter(Qt::Key_C);
    EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes[0].text;
    EXPECT_EQ(dialog.Grid()->GetCols(), kCaseOne + 3);
    EXPECT_EQ(dialog.Grid()->GetTextMatrix(1, kCaseOne), "9");
}

// Apply by its letter judges the value edit that still has the focus: "1-2" is no
// number, and the cases stay as they were.
TEST_F(ParametricKeysTest, ApplyByItsLetterJudgesTheValueEdit) {
    // The parameter's row chosen by a click, then Automatic Fill in.
    controls::CEditGridwithVar& grid = *dialog.Grid();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.item(1, kCaseOne)).center());
    auto* autoFill = dialog.findChild<QAbstractButton*>(QStringLiteral("c1872"));
    ASSERT_NE(autoFill, nullptr);
    autoFill->click();
    auto* initial = dialog.findChild<QLineEdit*>(QStringLiteral("c1030"));
    auto* final = dialog.findChild<QLineEdit*>(QStringLiteral("c1037"));
    ASSERT_TRUE(initial != nullptr && final != nullptr);
    ScriptedPresenter presenter;
    final->setFocus();
    final->selectAll();
    QTest::keyClicks(final, QStringLiteral("20"));
    initial->setFocus();
    initial->selectAll();
    QTest::keyClicks(initial, QStringLiteral("1-2"));
    const std::vector<std::string> before = {dialog.Grid()->GetTextMatrix(1, kCaseOne),
                                             dialog.Grid()->GetTextMatrix(1, kCaseOne + 1)};
    ASSERT_TRUE(dialog.findChild<QAbstractButton*>(QStringLiteral("c1177"))->isEnabled());
    AltLetter(Qt::Key_A);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "\"1-2\" is not a number this box takes.");
    EXPECT_EQ(QApplication::focusWidget(), initial);
    EXPECT_EQ(initial->selectedText(), QStringLiteral("1-2"));
    EXPECT_EQ(dialog.Grid()->GetTextMatrix(1, kCaseOne), before[0]);
    EXPECT_EQ(dialog.Grid()->GetTextMatrix(1, kCaseOne + 1), before[1]);
}

// The value edits keep what they were typed, full-width digits as the
// digits they are: "５" typed over the Initial Value is 5, "１２" pasted over
// the Final Value's "2" is 12; Apply fills the cases from them and Ok
// stores 5 and 12 °C.
TEST_F(ParametricKeysTest, TheValueEditsKeepFullWidthDigitsTypedOrPasted) {
    controls::CEditGridwithVar& grid = *dialog.Grid();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.item(1, kCaseOne)).center());
    auto* autoFill = dialog.findChild<QAbstractButton*>(QStringLiteral("c1872"));
    ASSERT_NE(autoFill, nullptr);
    autoFill->click();
    auto* initial = dialog.findChild<QLineEdit*>(QStringLiteral("c1030"));
    auto* final = dialog.findChild<QLineEdit*>(QStringLiteral("c1037"));
    ASSERT_TRUE(initial != nullptr && final != nullptr);
    ScriptedPresenter presenter;
    initial->setFocus();
    initial->selectAll();
    const QString fullWidthFive(QChar(0xFF15));
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, fullWidthFive);
    QApplication::sendEvent(initial, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, fullWidthFive);
    QApplication::sendEvent(initial, &release);
    EXPECT_EQ(initial->text(), QStringLiteral("5"));
    EXPECT_EQ(dialog.Editor()->InitialText(), "5");

    final->setFocus();
    final->selectAll();
    QTest::keyClicks(final, QStringLiteral("2"));
    final->selectAll();
    QGuiApplication::clipboard()->setText(QString::fromUtf8("\uFF11\uFF12"));
    QTest::keyClick(final, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(final->text(), QStringLiteral("12"));
    EXPECT_EQ(dialog.Editor()->FinalText(), "12");

    AltLetter(Qt::Key_A);
    EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes[0].text;
    EXPECT_EQ(grid.GetTextMatrix(1, kCaseOne), "5");
    EXPECT_EQ(grid.GetTextMatrix(1, kCaseOne + 1), "12");
    AltLetter(Qt::Key_O);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(condensation->caseValues.size(), 2u);
    EXPECT_DOUBLE_EQ(condensation->caseValues[0], 278.15);  // 5 °C
    EXPECT_DOUBLE_EQ(condensation->caseValues[1], 285.15);  // 12 °C
}

}  // namespace
}  // namespace studies

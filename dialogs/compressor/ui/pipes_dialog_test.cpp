// The pipes dialog and the pipe fittings dialog driven through their
// controls, offscreen, over the pipes of a real working cycle made in each
// system of the staged unit systems, with the default catalogues: sizes,
// typing in the diameter field, leaving it, the arrows, the nested fittings
// and catalogue dialogs, and the files written on Cancel.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "components/catalogues_startup.h"
#include "components/material.h"
#include "components/pipe.h"
#include "cycle/real_cycle.h"
#include "desktop/controls/up_down.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "dialogs/common/catalogue_form.h"
#include "dialogs/compressor/dialog_test_support.h"
#include "dialogs/compressor/pipe_fittings_form.h"
#include "dialogs/compressor/pipes_form.h"
#include "dialogs/compressor/ui/pipe_fittings_dialog.h"
#include "dialogs/compressor/ui/pipes_dialog.h"
#include "dialogs/compressor/ui/widget_test_support.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "testing/scoped_value.h"

namespace compressor {
namespace {

using namespace compressor::pipe_fittings_form;
using namespace compressor::pipes_form;
using namespace dialogs::catalogue_form;

using testing::Child;
using testing::DefaultInsulations;
using testing::DefaultMaterials;
using testing::kImperial;
using testing::kInternational;
using ui::testing::ScriptedDialogRunner;

// Runs each test on a fresh cycle, with the unit system chosen by the test parameter. Members are
// built in the order declared, so the units and both catalogues are in place before the cycle is
// made, and the cycle is destroyed before they go.
class PipesDialogTest : public ::testing::TestWithParam<int> {
protected:
    // Runs the pipes dialog on the cycle's pipes; the step drives it.
    int Define(const std::function<int(CPipesDlg&)>& step) {
        CPipesDlg dialog;
        // The step is queued before the modal run starts, because dialog.Define blocks until the
        // step has finished. Capturing the local dialog and the step by reference works for the
        // same reason: both outlive the run.
        m_runner.steps.push_back([&](QDialog&) {
            dialog.show();
            return step(dialog);
        });
        return dialog.Define(m_cycle->GetSuctionPipe(), m_cycle->GetDischargePipe(), m_cycle->GetLiquidPipe(),
                             false, &m_cycle->GetTubeSizes());
    }
    // The lookup result is dereferenced unchecked, so the key must name a real variable of the
    // pipe.
    framework::CRealVariable& Real(components::CPipe* pipe, const char* key) {
        return *pipe->FindRealVariable(key);
    }

    // The context takes a non-const pointer while the staged units are const, hence the cast.
    framework::ScopedContext m_units{
        {.unitSystems = const_cast<framework::CUnitSystems*>(&testing::StagedUnits(GetParam()))}};
    calyx::testing::ScopedValue<std::unique_ptr<components::CMaterialList>> m_materials{components::theMaterialList,
                                                                                        DefaultMaterials()};
    calyx::testing::ScopedValue<std::unique_ptr<components::CInsulationList>> m_insulations{
        components::theInsulationList, DefaultInsulations()};
    // Keep this below the units and catalogues: moved above them, the cycle would be built before
    // they are in place.
    std::unique_ptr<cycle::CRealCycle> m_cycle = std::make_unique<cycle::CRealCycle>();
    ScriptedDialogRunner m_runner;
};

// Starts with the angle valve ticked at 2 and the globe valve unticked at 0. The arrows must move
// the first and leave the second alone until its box is ticked, giving 3 and 1 on Ok.
TEST_P(PipesDialogTest, TheFittingsDialogStepsOnlyTickedCountsAndOkRecomputesTheLoss) {
    components::CPipe& pipe = *m_cycle->GetLiquidPipe();
    pipe.FindIntegerVariable("UseAngle")->value = 1;
    pipe.FindIntegerVariable("Angle")->value = 2;
    // A loss that no sum of these fittings gives, so the last check fails if Ok leaves the old
    // value standing.
    Real(&pipe, "Perdidas").value = 99.0;
    CAccesoriesPDDlg dialog;
    m_runner.steps.push_back([&](QDialog&) {
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Pipe Accesories"));
        // In Qt a doubled ampersand shows as a single one, and text() returns it still doubled.
        EXPECT_EQ(Child<QCheckBox>(dialog, kFittingRows[0].check)->text(),
                  QStringLiteral("Globe Valve && Solenoid Valve"));
        auto* globe = Child<QLineEdit>(dialog, kFittingRows[0].count);
        auto* globeArrows = Child<controls::UpDown>(dialog, kFittingRows[0].arrows);
        // The row is not ticked yet, so this click must change nothing.
        QTest::mouseClick(globeArrows->upButton(), Qt::LeftButton);
        EXPECT_EQ(globe->text(), QStringLiteral("0"));
        EXPECT_FALSE(globe->isEnabled());
        auto* angleArrows = Child<controls::UpDown>(dialog, kFittingRows[1].arrows);
        QTest::mouseClick(angleArrows->upButton(), Qt::LeftButton);
        EXPECT_EQ(Child<QLineEdit>(dialog, kFittingRows[1].count)->text(), QStringLiteral("3"));
        QTest::mouseClick(Child<QCheckBox>(dialog, kFittingRows[0].check), Qt::LeftButton);
        EXPECT_TRUE(globe->isEnabled());
        // The same arrow now works, taking the count from 0 to 1.
        QTest::mouseClick(globeArrows->upButton(), Qt::LeftButton);
        QTest::mouseClick(Child<QPushButton>(dialog, forms::kIdOk), Qt::LeftButton);
        return dialog.result();
    });
    ASSERT_EQ(dialog.Define(&pipe), forms::kIdOk);
    EXPECT_EQ(dialog.helpTopic(), "::/5.4.1.3.htm");
    EXPECT_EQ(pipe.FindIntegerVariable("UseGlove")->value, 1);
    EXPECT_EQ(pipe.FindIntegerVariable("Glove")->value, 1);
    EXPECT_EQ(pipe.FindIntegerVariable("Angle")->value, 3);
    // At the default 12.7 mm: one globe valve 21.35, one angle valve 7.32.
    EXPECT_NEAR(Real(&pipe, "Perdidas").value, 21.35 + 3 * 7.32, 1e-12);
}

// Picks the size at index 7 for the discharge line, 19.1 mm with a 1.07 mm wall, and checks both
// the wall shown and the values stored in metres.
TEST_P(PipesDialogTest, ASizeChosenShowsItsWallAndOkStoresIt) {
    const int result = Define([&](CPipesDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Pipes"));
        auto* sizes = Child<QComboBox>(dialog, PipeControl(kDischargeLine, kDiameterRow));
        EXPECT_EQ(sizes->currentText(),
                  GetParam() == kInternational ? QStringLiteral("12.70 (1/2'')") : QStringLiteral("(1/2'')"));
        sizes->setCurrentIndex(7);
        // 1.07 mm divided by 25.4 is 0.04213 inch, shown as 0.0421. Reading that text back would
        // give 0.00106934 m, which is why the exact comparison with 0.00107 below tells the two
        // sources apart.
        EXPECT_EQ(Child<QLineEdit>(dialog, PipeControl(kDischargeLine, kThicknessRow))->text(),
                  GetParam() == kInternational ? QStringLiteral("1.070") : QStringLiteral("0.0421"));
        // Return in an ordinary edit field acts as Ok, so no button click is needed here.
        QTest::keyClick(Child<QLineEdit>(dialog, PipeControl(kDischargeLine, kLengthRow)), Qt::Key_Return);
        return dialog.result();
    });
    ASSERT_EQ(result, forms::kIdOk);
    EXPECT_EQ(Real(m_cycle->GetDischargePipe(), "ExtDiameter").value, 0.0191);
    // The catalogue's wall exactly, not its text in the system shown.
    EXPECT_EQ(Real(m_cycle->GetDischargePipe(), "PipeThick").value, 0.00107);
}

// The field keeps every key a number can have, and a paste as pasted, for
// OK to read whole; letters go.
TEST_P(PipesDialogTest, TheDiameterFieldKeepsWhatIsTypedAndIsCompletedWhenLeft) {
    const int result = Define([&](CPipesDlg& dialog) {
        auto* sizes = Child<QComboBox>(dialog, PipeControl(kSuctionLine, kDiameterRow));
        QLineEdit* field = sizes->lineEdit();
        field->selectAll();
        // The comma is turned into a point as it is typed, and the text no longer matches a listed
        // size, so the selection becomes -1.
        QTest::keyClicks(field, QStringLiteral("12,5"));
        EXPECT_EQ(field->text(), QStringLiteral("12.5"));
        EXPECT_EQ(sizes->currentIndex(), -1);
        // Only the x is dropped. A second point and a minus stay, although the whole is no number,
        // because the filter judges single keys and not the finished text.
        QTest::keyClicks(field, QStringLiteral(".x-"));
        EXPECT_EQ(field->text(), QStringLiteral("12.5.-"));
        // With the caret inside the text, a refused letter must leave it at 1 and not throw it to
        // the end.
        field->setCursorPosition(1);
        QTest::keyClick(field, Qt::Key_A);
        EXPECT_EQ(field->text(), QStringLiteral("12.5.-"));
        EXPECT_EQ(field->cursorPosition(), 1);
        // A paste is not filtered like keys are: its letters stay in the field.
        QApplication::clipboard()->setText(QStringLiteral("1ab2"));
        field->selectAll();
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field->text(), QStringLiteral("1ab2"));
        field->setText(QStringLiteral(".5"));
        // Sending the event by hand runs the leaving code without moving the focus to another
        // control. The first time it completes .5 to 0.5; the second time, with the field empty,
        // it selects the first size.
        QFocusEvent left(QEvent::FocusOut);
        QApplication::sendEvent(field, &left);
        EXPECT_EQ(field->text(), QStringLiteral("0.5"));
        field->clear();
        QApplication::sendEvent(field, &left);
        EXPECT_EQ(sizes->currentIndex(), 0);
        // The program's own texts pass unfiltered.
        EXPECT_EQ(field->text(),
                  GetParam() == kInternational ? QStringLiteral("3.18 (1/8'')") : QStringLiteral("(1/8'')"));
        // The step's return value serves as the dialog result, so the Cancel button need not be
        // pressed.
        return forms::kIdCancel;
    });
    EXPECT_EQ(result, forms::kIdCancel);
}

// The diameter field is judged as its variable judges a number: leaving it
// refuses a sign at once, the text kept for correcting; Ok refuses a
// diameter beyond the variable's range with its limit message and stores
// one within it.
TEST_P(PipesDialogTest, TheDiameterFieldRefusesWhatItsVariableRefuses) {
    // Must exist before the dialog runs, so that the message boxes it raises are recorded here.
    ui::testing::ScriptedPresenter presenter;
    const int result = Define([&](CPipesDlg& dialog) {
        auto* sizes = Child<QComboBox>(dialog, PipeControl(kSuctionLine, kDiameterRow));
        QLineEdit* field = sizes->lineEdit();
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("-3"));
        EXPECT_TRUE(presenter.boxes.empty()) << "no key is refused with a box";
        QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
        // This event goes to the combo box itself, not to its line edit as in the test above.
        QApplication::sendEvent(sizes, &left);
        EXPECT_EQ(field->text(), QStringLiteral("-3"));
        EXPECT_EQ(presenter.boxes.size(), 1u);
        // The size is checked again before indexing because EXPECT_EQ carries on after a failure,
        // and ASSERT_EQ cannot be used in a lambda that returns a value.
        if (presenter.boxes.size() == 1u)
            EXPECT_EQ(presenter.boxes[0].text, "\"-3\" is not a number this box takes.");
        field->selectAll();
        // 2000 is a valid number, so it is the range check on Ok that stops it: the dialog stays
        // open and a second box appears.
        QTest::keyClicks(field, QStringLiteral("2000"));
        QTest::mouseClick(Child<QPushButton>(dialog, forms::kIdOk), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(presenter.boxes.size(), 2u);
        // Searching with rfind from position 0 tests only how the text starts, so the limit that
        // follows may differ between unit systems.
        if (presenter.boxes.size() == 2u)
            EXPECT_EQ(presenter.boxes[1].text.rfind("External Diameter must be lower than ", 0), 0u);
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("25"));
        QTest::mouseClick(Child<QPushButton>(dialog, forms::kIdOk), Qt::LeftButton);
        return dialog.result();
    });
    EXPECT_EQ(result, forms::kIdOk);
    // The typed 25 is read in the system shown: 25 mm is 0.025 m, and 25 inches are 0.635 m.
    EXPECT_NEAR(Real(m_cycle->GetSuctionPipe(), "ExtDiameter").value,
                GetParam() == kInternational ? 0.025 : 25 * 0.0254, 1e-15);
}

// One click moves a factor by 0.01: the liquid line's friction factor from 1 to 1.010, the suction
// line's heat factor from 1 to 0.990. Ok must then store both.
TEST_P(PipesDialogTest, TheArrowsStepTheFactorsAndTheFittingsButtonOpensItsLine) {
    const int result = Define([&](CPipesDlg& dialog) {
        auto* arrows = Child<controls::UpDown>(dialog, PipeControl(kLiquidLine, kFrictionArrows));
        QTest::mouseClick(arrows->upButton(), Qt::LeftButton);
        EXPECT_EQ(Child<QLineEdit>(dialog, PipeControl(kLiquidLine, kFrictionRow))->text(),
                  QStringLiteral("1.010"));
        auto* heat = Child<controls::UpDown>(dialog, PipeControl(kSuctionLine, kHeatFactorArrows));
        QTest::mouseClick(heat->downButton(), Qt::LeftButton);
        EXPECT_EQ(Child<QLineEdit>(dialog, PipeControl(kSuctionLine, kHeatFactorRow))->text(),
                  QStringLiteral("0.990"));
        // Queued while the outer step is still running, so it is there for the nested dialog that
        // the next click opens. The click returns only after that dialog has ended.
        m_runner.steps.push_back([](QDialog& fittings) {
            EXPECT_EQ(fittings.windowTitle(), QStringLiteral("Pipe Accesories"));
            return forms::kIdCancel;
        });
        QTest::mouseClick(Child<QPushButton>(dialog, PipeControl(kDischargeLine, kFittingsRow)), Qt::LeftButton);
        QTest::mouseClick(Child<QPushButton>(dialog, forms::kIdOk), Qt::LeftButton);
        return dialog.result();
    });
    EXPECT_EQ(result, forms::kIdOk);
    // The runner lists the dialogs by object name in the order they were opened, which proves the
    // fittings dialog came from the button.
    EXPECT_EQ(m_runner.ran,
              (std::vector<QString>{QStringLiteral("CPipesDlg"), QStringLiteral("CAccesoriesPDDlg")}));
    EXPECT_DOUBLE_EQ(Real(m_cycle->GetLiquidPipe(), "FricPressLoss").value, 1.01);
    EXPECT_DOUBLE_EQ(Real(m_cycle->GetSuctionPipe(), "HeatTransfer").value, 0.99);
}

// Adds a material through the nested dialog, then cancels the pipes dialog. The catalogue keeps
// the addition and is written to disk, while the pipe keeps its own material.
TEST_P(PipesDialogTest, AMaterialAddedInItsDialogIsListedAndCancelWritesTheCatalogues) {
    const int result = Define([&](CPipesDlg& dialog) {
        m_runner.steps.push_back([](QDialog& materials) {
            Child<QLineEdit>(materials, dialogs::catalogue_form::kMaterialNameEdit)
                ->setText(QStringLiteral("Brass"));
            QTest::mouseClick(Child<QPushButton>(materials, forms::kIdOk), Qt::LeftButton);
            return materials.result();
        });
        QTest::mouseClick(Child<QPushButton>(dialog, kAddMaterialButton), Qt::LeftButton);
        auto* material = Child<QComboBox>(dialog, PipeControl(kLiquidLine, kMaterialRow));
        // Adding to the list must not change what the line has selected.
        EXPECT_EQ(material->currentText(), QStringLiteral("Copper"));
        EXPECT_EQ(material->findText(QStringLiteral("Brass")), 1);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        return dialog.result();
    });
    EXPECT_EQ(result, forms::kIdCancel);
    EXPECT_EQ(m_runner.ran, (std::vector<QString>{QStringLiteral("CPipesDlg"), QStringLiteral("CMaterialDlg")}));
    // Reads the file into a new list, so the check covers what was written and not what is in
    // memory.
    components::CMaterialList saved("Materials List");
    // A load returning 0 succeeded; anything else ends the test, as the check on Brass would mean
    // nothing.
    ASSERT_EQ(saved.LoadFromFile(components::kMaterialsFileName), 0);
    EXPECT_TRUE(saved.Contains("Brass"));
    // The insulations were not edited, yet their file must be written too.
    EXPECT_TRUE(std::filesystem::is_regular_file(components::kInsulationsFileName));
    EXPECT_EQ(m_cycle->GetLiquidPipe()->FindStringVariable("Material")->value, "Copper");
    EXPECT_EQ(m_cycle->GetSuctionPipe()->FindRealVariable("Extra")->label, "ExtraSH");
}

// Each test runs once per unit system, which is why expected texts depend on GetParam() while most
// stored values do not.
INSTANTIATE_TEST_SUITE_P(BothSystems, PipesDialogTest, ::testing::Values(kInternational, kImperial));

}  // namespace
}  // namespace compressor

// The compressor definition dialog driven through its controls, offscreen,
// over a real compressor and list in the International system of the staged
// unit systems: Enter while "&Ok" is hidden, a model button running the real
// model dialog (scripted to accept and to cancel), Delete, the arrows, help.
#include "dialogs/compressor/ui/compressor_def_dlg.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "components/compressor.h"
#include "cycle/real_cycle_lists.h"
#include "desktop/controls/up_down.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "dialogs/compressor/compressor_def_form.h"
#include "dialogs/compressor/dialog_test_support.h"
#include "dialogs/compressor/ui/widget_test_support.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "framework/context.h"
#include "framework/named_variable.h"

namespace compressor {
namespace {

using namespace compressor::compressor_def_form;

using testing::Child;
using ui::testing::ScriptedDialogRunner;
using ui::testing::ScriptedPresenter;

class CompressorDefDlgTest : public ::testing::Test {
protected:
    // Puts one compressor, "Beta", in the list, which gives the delete test something to remove.
    // The members are already built when this body runs.
    CompressorDefDlgTest() { m_list.AddCopy(components::CCompressor("Beta")); }

    // Define in the mode; the steps drive the dialog and then each nested
    // dialog in turn.
    int Define(int modify, std::vector<std::function<int(QDialog&)>> steps, std::vector<QString>* ran = nullptr) {
        // The steps are queued before Define starts. The first drives the definition dialog; each
        // later one is used up when a click inside the first opens a nested dialog, so their order
        // must match the order of the clicks.
        ScriptedDialogRunner runner;
        CCompressorDefDlg dialog(nullptr, fluids::testing::StagedRefrigerants());
        for (auto& step : steps)
            runner.steps.push_back([&dialog, step = std::move(step)](QDialog& shown) {
                // dialog is the outer dialog in each step, while shown is the one now being run,
                // which may be a nested model dialog.
                dialog.show();
                return step(shown);
            });
        const int result = dialog.Define(&m_compressor, &m_list, false, "R22", modify);
        if (ran != nullptr)
            *ran = runner.ran;
        return result;
    }

    framework::ScopedContext m_units{
        {.unitSystems = const_cast<framework::CUnitSystems*>(&testing::StagedUnits(testing::kInternational))}};
    cycle::CCompressorList m_list{"Compressors List"};
    components::CCompressor m_compressor{""};
};

TEST_F(CompressorDefDlgTest, EnterDoesNothingWhileOkIsHiddenAndAnAcceptedModelDialogEndsWithOne) {
    std::vector<QString> ran;
    const int result = Define(0,
                              {[](QDialog& dialog) {
                                   EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Compressor Definition"));
                                   // Mode 0 adds a compressor. Neither Ok nor Delete is offered,
                                   // so the ways forward are the model buttons.
                                   EXPECT_TRUE(Child<QPushButton>(dialog, forms::kIdOk)->isHidden());
                                   EXPECT_TRUE(Child<QPushButton>(dialog, kDeleteButton)->isHidden());
                                   auto* title = Child<QLineEdit>(dialog, kTitleEdit);
                                   title->setText(QStringLiteral("Gamma"));
                                   // Return would normally run Ok; while that button is hidden the
                                   // key must not end the dialog.
                                   QTest::keyClick(title, Qt::Key_Return);
                                   EXPECT_TRUE(dialog.isVisible()) << "Enter ignored";
                                   // The default-efficiencies dialog, cancelled, then accepted.
                                   QTest::mouseClick(Child<QPushButton>(dialog, kDefaultButton), Qt::LeftButton);
                                   EXPECT_TRUE(dialog.isVisible());
                                   // The first click used the step that cancels, and the outer
                                   // dialog stayed open. This one uses the step that accepts, and
                                   // the outer dialog then closes itself, so its result is ready
                                   // on the next line.
                                   QTest::mouseClick(Child<QPushButton>(dialog, kDefaultButton), Qt::LeftButton);
                                   return dialog.result();
                               },
                               [](QDialog& model) {
                                   QTest::mouseClick(Child<QPushButton>(model, forms::kIdCancel), Qt::LeftButton);
                                   return model.result();
                               },
                               [](QDialog& model) {
                                   // Row 1 is the second type in the list; it is stored as
                                   // "RecipSemiHerm", as checked at the end.
                                   Child<QListWidget>(model, 1582)->setCurrentRow(1);
                                   QTest::mouseClick(Child<QPushButton>(model, forms::kIdOk), Qt::LeftButton);
                                   return model.result();
                               }},
                              &ran);
    EXPECT_EQ(result, forms::kIdOk);
    // The default-efficiencies dialog appears twice, once cancelled and once accepted.
    EXPECT_EQ(ran, (std::vector<QString>{QStringLiteral("CCompressorDefDlg"), QStringLiteral("CCompDefDefEffic"),
                                         QStringLiteral("CCompDefDefEffic")}));
    // The typed title reaches the compressor although Ok was never pressed: accepting a model
    // dialog stores it too.
    EXPECT_EQ(m_compressor.GetName(), "Gamma");
    EXPECT_EQ(m_compressor.FindIntegerVariable("CETipoCompresor")->value, 2);
    EXPECT_EQ(m_compressor.FindStringVariable("DEType")->value, "RecipSemiHerm");
}

TEST_F(CompressorDefDlgTest, DeleteEndsWithTwoAndTheArrowsStepTheScaleFactor) {
    // The edited compressor starts as a copy of the listed one, so Delete has an entry to remove
    // and the count falls from 1 to 0.
    m_compressor.CopyFrom(*m_list.Find("Beta"));
    ScriptedPresenter presenter;
    // Deleting raises two boxes, and each needs a Yes.
    presenter.answers = {framework::kIdYes, framework::kIdYes};
    const int result = Define(1, {[](QDialog& dialog) {
        auto* scale = Child<QLineEdit>(dialog, kScaleFactorEdit);
        auto* arrows = Child<controls::UpDown>(dialog, kScaleFactorArrows);
        scale->setText(QStringLiteral("0.01"));
        // A positive delta lowers the factor by 0.01. From 0.01 that would give 0.00, so the text
        // stays as it is. The signal is emitted directly, which leaves no doubt about the sign.
        emit arrows->deltaPos(1);
        EXPECT_EQ(scale->text(), QStringLiteral("0.01"));
        scale->setText(QStringLiteral("150"));
        emit arrows->deltaPos(1);
        // 150 is above the top value of 100, so the step counts from 100.00 and gives 99.99, not
        // 149.99.
        EXPECT_EQ(scale->text(), QStringLiteral("99.99"));
        emit arrows->deltaPos(-1);
        // 99.99 + 0.01 = 100.00, so the top value itself can be reached.
        EXPECT_EQ(scale->text(), QStringLiteral("100.00"));
        QTest::mouseClick(Child<QPushButton>(dialog, kDeleteButton), Qt::LeftButton);
        return dialog.result();
    }});
    // Delete closes the dialog with the same code as Cancel; the empty list is what shows that the
    // compressor went.
    EXPECT_EQ(result, forms::kIdCancel);
    EXPECT_EQ(m_list.GetCount(), 0u);
    ASSERT_EQ(presenter.boxes.size(), 2u);
    EXPECT_EQ(presenter.boxes[0].text, "Are you sure that you want to delete this compressor?");
}

TEST_F(CompressorDefDlgTest, HelpTopic) {
    // The topic is fixed per dialog class, so it can be asked for without calling Open first.
    EXPECT_EQ(CCompressorDefDlg(nullptr, fluids::testing::StagedRefrigerants()).helpTopic(), "::/5.3.htm");
}

}  // namespace
}  // namespace compressor

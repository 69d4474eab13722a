// The capillary-tube dialog driven through its controls, offscreen, over a
// real tube in the International system of the staged unit systems: Define
// and its results, the options clicked, Enter, and help.
#include "dialogs/compressor/ui/capillary_dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "auxiliary/shared/unit_kinds.h"
#include "components/capillary_tube.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "dialogs/compressor/capillary_form.h"
#include "dialogs/compressor/dialog_test_support.h"
#include "dialogs/compressor/ui/widget_test_support.h"
#include "framework/context.h"
#include "framework/named_variable.h"

namespace compressor {
namespace {

using namespace compressor::capillary_form;

using testing::Child;
using testing::Record;
using testing::WithComma;
using ui::testing::ScriptedDialogRunner;

// Gives every test its own tube, so edits made in one test do not reach the next. m_units is
// declared before m_tube: the unit system is in place before the tube is built and stays until the
// tube is destroyed.
class CapillaryDialogTest : public ::testing::Test {
protected:
    // Define over the tube; the step drives the open dialog and returns the
    // run's result.
    int Define(const std::function<int(CCapillaryDialog&)>& step, bool parametric = false) {
        // The runner takes the place of the modal loop. It must exist, with its step queued,
        // before Define is called; what the step returns becomes Define's result.
        ScriptedDialogRunner runner;
        CCapillaryDialog dialog;
        runner.steps.push_back([&](QDialog&) {
            dialog.show();
            return step(dialog);
        });
        const int result = dialog.Define(&m_tube, parametric);
        // The runner records object names, so this checks both that exactly one dialog ran and
        // that the constructor set its name.
        EXPECT_EQ(runner.ran, std::vector<QString>{QStringLiteral("CCapillaryDialog")});
        return result;
    }

    framework::ScopedContext m_units{
        {.unitSystems = const_cast<framework::CUnitSystems*>(&testing::StagedUnits(testing::kInternational))}};
    components::CCapillaryTube m_tube{"CT1"};
};

TEST_F(CapillaryDialogTest, TheOptionsExcludeEachOtherAndEnterRunsOk) {
    // 9 matches none of the three roughness options, so the dialog opens with no roughness radio
    // checked and the edit enabled.
    m_tube.FindIntegerVariable("CapTubeRugosityDef")->value = 9;
    m_tube.FindIntegerVariable("Type")->value = 1;
    const int result = Define([](CCapillaryDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Capillary Tube Definition"));
        auto* copper = Child<QRadioButton>(dialog, kCopperOption);
        auto* aluminium = Child<QRadioButton>(dialog, kAluminiumOption);
        auto* own = Child<QRadioButton>(dialog, kOwnRoughnessOption);
        auto* roughness = Child<QLineEdit>(dialog, kRoughnessEdit);
        // Qt's own exclusion would treat radios of one parent as a single group, yet this dialog
        // holds two independent choices, roughness and heat exchange. The form's option rows do
        // the unchecking instead.
        EXPECT_FALSE(copper->autoExclusive());
        EXPECT_FALSE(copper->isChecked() || aluminium->isChecked() || own->isChecked());
        EXPECT_TRUE(roughness->isEnabled());
        EXPECT_EQ(own->text(), QString());
        EXPECT_EQ(Child<QRadioButton>(dialog, kDiabaticOption)->text(),
                  QStringLiteral("Diabatic ( Suction Line <-> Capillary Tube )"));
        // Type 1 opens with the heat-ex length editable, although the diabatic radio itself cannot
        // be clicked.
        EXPECT_FALSE(Child<QRadioButton>(dialog, kDiabaticOption)->isEnabled());
        EXPECT_TRUE(Child<QLineEdit>(dialog, kHeatExLengthEdit)->isEnabled());

        // The clicks go round all three roughness options: the two materials lock the edit, and
        // only the own-roughness option frees it again.
        QTest::mouseClick(aluminium, Qt::LeftButton);
        EXPECT_TRUE(aluminium->isChecked());
        EXPECT_FALSE(roughness->isEnabled());
        QTest::mouseClick(own, Qt::LeftButton);
        EXPECT_TRUE(own->isChecked());
        EXPECT_FALSE(aluminium->isChecked());
        EXPECT_TRUE(roughness->isEnabled());
        QTest::mouseClick(copper, Qt::LeftButton);
        EXPECT_FALSE(own->isChecked());
        EXPECT_FALSE(roughness->isEnabled());
        QTest::mouseClick(Child<QRadioButton>(dialog, kAdiabaticOption), Qt::LeftButton);
        EXPECT_FALSE(Child<QLineEdit>(dialog, kHeatExLengthEdit)->isEnabled());
        EXPECT_FALSE(Child<QRadioButton>(dialog, kDiabaticOption)->isChecked());

        // Typed with a decimal comma, whatever the user's locale.
        auto* length = Child<QLineEdit>(dialog, kCapLengthEdit);
        // Selected first so that the typed text replaces the shown length instead of being
        // inserted into it.
        length->selectAll();
        QTest::keyClicks(length, WithComma(1.25, auxiliary::kUnitCapillaryLength));
        Child<QComboBox>(dialog, kCapMethodList)->setCurrentIndex(1);
        // Return pressed inside an edit takes the same path as the Ok button, so the result can be
        // read straight afterwards.
        QTest::keyClick(length, Qt::Key_Return);
        return dialog.result();
    });
    EXPECT_EQ(result, forms::kIdOk);
    EXPECT_EQ(m_tube.FindIntegerVariable("CapTubeRugosityDef")->value, 1);
    // Copper was clicked last. It stores 1 as the definition and brings its own roughness,
    // 1.52e-6, which nobody typed.
    EXPECT_DOUBLE_EQ(m_tube.FindRealVariable("CapTubeRugosity")->value, 1.52e-6);
    EXPECT_EQ(m_tube.FindIntegerVariable("Type")->value, 0);
    EXPECT_NEAR(m_tube.FindRealVariable("CapTubeLength")->value, 1.25, 1e-12);
    EXPECT_EQ(m_tube.FindStringVariable("CapTubeCalcMethodID")->value, "TwoPhase");
}

TEST_F(CapillaryDialogTest, CancelEscapeAndTheCloseBoxEndWithTwoAndChangeNothing) {
    const std::pair<const char*, std::function<void(CCapillaryDialog&)>> ways[] = {
        {"Cancel",
         [](CCapillaryDialog& d) { QTest::mouseClick(Child<QPushButton>(d, forms::kIdCancel), Qt::LeftButton); }},
        {"Escape", [](CCapillaryDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close box", [](CCapillaryDialog& d) { d.close(); }},
    };
    // Taken once, before the loop, so all three exits are measured against the same untouched tube
    // and a change left by one would also fail the next.
    const std::string before = Record(m_tube);
    for (const auto& [name, way] : ways) {
        SCOPED_TRACE(name);
        // The init-capture gives the structured binding a name of its own, because C++17 does not
        // let a lambda capture a binding directly.
        const int result = Define([&run = way](CCapillaryDialog& dialog) {
            QTest::mouseClick(Child<QRadioButton>(dialog, kAluminiumOption), Qt::LeftButton);
            Child<QLineEdit>(dialog, kCapDiameterEdit)->setText(QStringLiteral("3"));
            Child<QComboBox>(dialog, kCapMethodList)->setCurrentIndex(1);
            run(dialog);
            return dialog.result();
        });
        EXPECT_EQ(result, forms::kIdCancel);
        EXPECT_EQ(Record(m_tube), before);
    }
}

TEST_F(CapillaryDialogTest, AHardLimitKeepsTheDialogOpen) {
    ui::testing::ScriptedPresenter presenter;
    const int result = Define([](CCapillaryDialog& dialog) {
        Child<QLineEdit>(dialog, kNumberTubesEdit)->setText(QStringLiteral("12"));
        QTest::mouseClick(Child<QPushButton>(dialog, forms::kIdOk), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        // Ok was refused and the dialog is still open, so the step has to supply the result that
        // ends the run.
        return forms::kIdCancel;
    });
    EXPECT_EQ(result, forms::kIdCancel);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    // rfind with position 0 can match only at the start, which makes this a prefix test and leaves
    // the limit's number open.
    EXPECT_EQ(presenter.boxes[0].text.rfind("Capillary Tube Number of tubes must be lower than ", 0), 0u);
    EXPECT_EQ(m_tube.FindIntegerVariable("NumberTubes")->value, 1);
}

TEST_F(CapillaryDialogTest, HelpTopic) {
    CCapillaryDialog dialog;
    EXPECT_EQ(dialog.helpTopic(), "::/5.5.1.htm");
}

}  // namespace
}  // namespace compressor

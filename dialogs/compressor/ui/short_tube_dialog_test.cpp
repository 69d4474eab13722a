// The short-tube dialog driven through its controls, offscreen, over a real
// tube in the International system of the staged unit systems: Define and
// its results, the drawing, Enter, and help.
#include "dialogs/compressor/ui/short_tube_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "auxiliary/shared/unit_kinds.h"
#include "components/short_tube.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "dialogs/compressor/dialog_test_support.h"
#include "dialogs/compressor/short_tube_form.h"
#include "dialogs/compressor/ui/compressor_pictures.h"
#include "dialogs/compressor/ui/widget_test_support.h"
#include "framework/context.h"
#include "framework/named_variable.h"

namespace compressor {
namespace {

using namespace compressor::short_tube_form;

using testing::Child;
using testing::Record;
using testing::WithComma;
using ui::testing::ScriptedDialogRunner;

class ShortTubeDialogTest : public ::testing::Test {
protected:
    int Define(const std::function<int(CShortTubeDialog&)>& step) {
        ScriptedDialogRunner runner;
        CShortTubeDialog dialog;
        runner.steps.push_back([&](QDialog&) {
            dialog.show();
            return step(dialog);
        });
        const int result = dialog.Define(&m_tube, false);
        EXPECT_EQ(runner.ran, std::vector<QString>{QStringLiteral("CShortTubeDialog")});
        return result;
    }

    framework::ScopedContext m_units{
        {.unitSystems = const_cast<framework::CUnitSystems*>(&testing::StagedUnits(testing::kInternational))}};
    components::CShortTube m_tube{"ST1"};
};

TEST_F(ShortTubeDialogTest, TheTubeIsDrawnInItsPlaceAndEnterRunsOk) {
    m_tube.FindStringVariable("ShortTubeCalcMethodID")->value = "Other";
    const int result = Define([](CShortTubeDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Short tube Definition"));
        if (auto* drawing = Child<QLabel>(dialog, kShortTubePicture)) {
            EXPECT_TRUE(drawing->isVisible());
            EXPECT_EQ(drawing->pixmap().size(), drawing->size());
        }
        EXPECT_EQ(Child<QComboBox>(dialog, kShortMethodList)->currentText(), QStringLiteral("ASHRAE Correlation"));
        auto* diameter = Child<QLineEdit>(dialog, kShortDiameterEdit);
        diameter->selectAll();
        QTest::keyClicks(diameter, WithComma(0.0015, auxiliary::kUnitSmallDiameter));
        QTest::keyClick(diameter, Qt::Key_Return);
        return dialog.result();
    });
    EXPECT_EQ(result, forms::kIdOk);
    EXPECT_NEAR(m_tube.FindRealVariable("ShortTubeDiameter")->value, 0.0015, 1e-15);
    EXPECT_EQ(m_tube.FindStringVariable("ShortTubeCalcMethodID")->value, "ASHRAE");
}

// Ten keys in an edit of eight: the two the limit cannot take go silently,
// and OK refuses the "1.2345E-" they leave instead of storing 1.2345 mm.
TEST_F(ShortTubeDialogTest, ANumberTypedBeyondTheEditsLengthIsNeverStoredAsItsFirstDigits) {
    ui::testing::ScriptedPresenter presenter;
    const int result = Define([](CShortTubeDialog& dialog) {
        auto* diameter = Child<QLineEdit>(dialog, kShortDiameterEdit);
        diameter->selectAll();
        QTest::keyClicks(diameter, QStringLiteral("1.2345e-01"));
        EXPECT_EQ(diameter->text(), QStringLiteral("1.2345E-"));
        QTest::keyClick(diameter, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible()) << "OK refused the text";
        QTest::mouseClick(Child<QPushButton>(dialog, forms::kIdCancel), Qt::LeftButton);
        return dialog.result();
    });
    EXPECT_EQ(result, forms::kIdCancel);
    EXPECT_EQ(m_tube.FindRealVariable("ShortTubeDiameter")->value, 0.002);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "\"1.2345E-\" is not a number this box takes.");
}

TEST_F(ShortTubeDialogTest, CancelEscapeAndTheCloseBoxEndWithTwoAndChangeNothing) {
    const std::pair<const char*, std::function<void(CShortTubeDialog&)>> ways[] = {
        {"Cancel",
         [](CShortTubeDialog& d) { QTest::mouseClick(Child<QPushButton>(d, forms::kIdCancel), Qt::LeftButton); }},
        {"Escape", [](CShortTubeDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close box", [](CShortTubeDialog& d) { d.close(); }},
    };
    m_tube.FindStringVariable("ShortTubeCalcMethodID")->value = "ashrae";
    const std::string before = Record(m_tube);
    for (const auto& [name, way] : ways) {
        SCOPED_TRACE(name);
        const int result = Define([&run = way](CShortTubeDialog& dialog) {
            Child<QLineEdit>(dialog, kShortLengthEdit)->setText(QStringLiteral("20"));
            run(dialog);
            return dialog.result();
        });
        EXPECT_EQ(result, forms::kIdCancel);
        EXPECT_EQ(Record(m_tube), before);
    }
}

TEST_F(ShortTubeDialogTest, HelpTopic) {
    CShortTubeDialog dialog;
    EXPECT_EQ(dialog.helpTopic(), "::/5.5.2.htm");
}

TEST(CompressorPicturesTest, OnlyTheirOwnBitmapsAreDrawn) {
    const QImage tube = DrawCompressorBitmap(kShortTubeBitmap, {300, 110});
    EXPECT_EQ(tube.size(), QSize(300, 110));
    EXPECT_NE(tube.pixel(150, 55), QColor(Qt::white).rgb()) << "the tube's axis crosses the middle";
    EXPECT_TRUE(DrawCompressorBitmap(193, {300, 110}).isNull());
    EXPECT_TRUE(DrawCompressorBitmap(kShortTubeBitmap, {0, 0}).isNull());
}

}  // namespace
}  // namespace compressor

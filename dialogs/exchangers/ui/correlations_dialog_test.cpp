// The correlations dialog driven through its controls, offscreen, over a
// real coil and the staged correlations catalogue installed as the
// program's: Define's results, a selection opening its constants, the typed
// text of the secondary pressure drop's list, Cancel restoring the
// exchanger, and help.
#include "dialogs/exchangers/ui/correlations_dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "components/correlations_database.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "dialogs/common/ui/dialog_test_support.h"
#include "dialogs/exchangers/correlations_form.h"
#include "framework/named_variable.h"

namespace exchangers {
namespace {

using namespace exchangers::correlations_form;

using dialogs::testing::Child;

// The entry chosen with the keys, as the engineer chooses it.
void ChooseWithKeys(QComboBox& list, int index) {
    list.setFocus();
    while (list.currentIndex() != index)
        QTest::keyClick(&list, list.currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
}

class CorrelationsDialogTest : public ::testing::Test {
protected:
    CorrelationsDialogTest() {
        components::LoadCorrelationsCatalogue(std::filesystem::path(CALYX_DATA_DIR) / "bin");
        m_exchanger.ChangeExchangerType(1);  // a coil, on air
    }
    ~CorrelationsDialogTest() override { components::ReleaseCorrelationsCatalogue(); }

    int Define(const std::function<int(CCorrelationsDialog&)>& step) {
        ui::testing::ScriptedDialogRunner runner;
        CCorrelationsDialog dialog;
        runner.steps.push_back([&](QDialog&) {
            dialog.show();
            return step(dialog);
        });
        return dialog.Define(&m_exchanger);
    }

    dialogs::testing::StagedUnits m_units;
    components::CHeatExchanger m_exchanger{"HE1"};
};

TEST_F(CorrelationsDialogTest, OkStoresTheChoicesAndConstants) {
    const int result = Define([](CCorrelationsDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Correlations Definition"));
        auto* twoPhase = Child<QComboBox>(dialog, kHtcTwoPhaseList);
        auto* constant = Child<QLineEdit>(dialog, kHtcTwoPhaseEdit);
        ChooseWithKeys(*twoPhase, 0);
        EXPECT_TRUE(constant->isEnabled());
        constant->setText(QStringLiteral("1500"));
        ChooseWithKeys(*twoPhase, 1);
        EXPECT_FALSE(constant->isEnabled());
        EXPECT_EQ(constant->text(), QStringLiteral("1500"));
        ChooseWithKeys(*twoPhase, 0);
        QTest::mouseClick(Child<QPushButton>(dialog, forms::kIdOk), Qt::LeftButton);
        return dialog.result();
    });
    EXPECT_EQ(result, forms::kIdOk);
    EXPECT_EQ(m_exchanger.FindIntegerVariable("HTCBifCorr")->value, 0);
    EXPECT_EQ(m_exchanger.FindRealVariable("HTCBifLiquid")->value, 1500.0);
}

TEST_F(CorrelationsDialogTest, TypedTextInTheSecondaryPressureDropIsNoChoiceAndNoEntry) {
    const int result = Define([](CCorrelationsDialog& dialog) {
        auto* list = Child<QComboBox>(dialog, kPdSecondaryList);
        const int entries = list->count();
        ChooseWithKeys(*list, 0);
        auto* constant = Child<QLineEdit>(dialog, kPdSecondaryEdit);
        EXPECT_TRUE(constant->isEnabled());
        list->lineEdit()->selectAll();
        QTest::keyClicks(list->lineEdit(), QStringLiteral("Mine"));
        // No correlation of that name: no constant either.
        EXPECT_FALSE(constant->isEnabled());
        QTest::keyClick(list->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(list->count(), entries);
        EXPECT_EQ(list->currentIndex(), -1);
        EXPECT_EQ(list->currentText(), QStringLiteral("Mine"));
        QTest::mouseClick(Child<QPushButton>(dialog, forms::kIdOk), Qt::LeftButton);
        return dialog.result();
    });
    EXPECT_EQ(result, forms::kIdOk);
    EXPECT_EQ(m_exchanger.FindIntegerVariable("PDSecCorr")->value, -1);
}

TEST_F(CorrelationsDialogTest, CancelEscapeAndTheCloseBoxRestoreTheExchanger) {
    const std::pair<const char*, std::function<void(CCorrelationsDialog&)>> ways[] = {
        {"Cancel",
         [](CCorrelationsDialog& d) {
             QTest::mouseClick(Child<QPushButton>(d, forms::kIdCancel), Qt::LeftButton);
         }},
        {"Escape", [](CCorrelationsDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close box", [](CCorrelationsDialog& d) { d.close(); }},
    };
    for (const auto& [name, way] : ways) {
        SCOPED_TRACE(name);
        const std::string before = dialogs::testing::Record(m_exchanger);
        const int result = Define([&run = way](CCorrelationsDialog& dialog) {
            Child<QComboBox>(dialog, kHtcOnePhaseList)->setCurrentIndex(1);
            run(dialog);
            return dialog.result();
        });
        EXPECT_EQ(result, forms::kIdCancel);
        EXPECT_EQ(dialogs::testing::Record(m_exchanger), before);
        EXPECT_EQ(m_exchanger.FindRealVariable("HTCSecLiquid")->GetLabel(), "Liquid") << "the label too";
    }
}

TEST_F(CorrelationsDialogTest, HelpTopic) {
    CCorrelationsDialog dialog;
    EXPECT_EQ(dialog.helpTopic(), "::/5.2.6.htm");
}

}  // namespace
}  // namespace exchangers

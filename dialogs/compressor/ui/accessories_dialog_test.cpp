// The accessories dialog driven through its controls, offscreen, over a
// real working cycle in each system of the staged unit systems: the pipes
// radios and "Define", the sections' boxes and conditions, the typing in
// the suction-inlet field, the layout cut down to the pipes section, and
// Cancel undoing what the pipes and fittings dialogs stored.
#include "dialogs/compressor/ui/accessories_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "components/four_way_valve.h"
#include "components/liquid_suction_exchanger.h"
#include "cycle/real_cycle.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "dialogs/compressor/accessories_form.h"
#include "dialogs/compressor/dialog_test_support.h"
#include "dialogs/compressor/pipe_fittings_form.h"
#include "dialogs/compressor/pipes_form.h"
#include "dialogs/compressor/ui/testing/fittings_steps.h"
#include "dialogs/compressor/ui/widget_test_support.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/settings_files.h"

namespace compressor {
namespace {

using namespace compressor::accessories_form;

using testing::Child;
using testing::kImperial;
using testing::kInternational;
using ui::testing::ScriptedDialogRunner;

class AccessoriesDialogTest : public ::testing::TestWithParam<int> {
protected:
    framework::CConfiguration Switches(int showRecuperator) {
        framework::CConfiguration configuration = framework::CurrentConfiguration();
        configuration.SHOWPIPES = 1;
        configuration.SHOWRECUPERATOR = showRecuperator;
        return configuration;
    }
    int Define(const std::function<int(CAccesoriesDefDlg&)>& step, int parametric = 0) {
        CAccesoriesDefDlg dialog;
        m_runner.steps.push_back([&](QDialog&) {
            dialog.show();
            return step(dialog);
        });
        return dialog.Define(m_cycle.get(), parametric);
    }
    int& Int(const char* key) { return m_cycle->FindIntegerVariable(key)->value; }

    framework::CConfiguration m_configuration = Switches(1);
    framework::ScopedContext m_context{
        {.unitSystems = const_cast<framework::CUnitSystems*>(&testing::StagedUnits(GetParam())),
         .configuration = &m_configuration}};
    std::unique_ptr<cycle::CRealCycle> m_cycle = std::make_unique<cycle::CRealCycle>();
    ScriptedDialogRunner m_runner;
};

TEST_P(AccessoriesDialogTest, DetailedPipesAreDefinedInThePipesDialogAndStoredOnOk) {
    Int("AccUsePipes") = 0;
    const int result = Define([&](CAccesoriesDefDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Accesories"));
        auto* define = Child<QPushButton>(dialog, kDefinePipesButton);
        EXPECT_FALSE(define->isEnabled());
        QTest::mouseClick(Child<QRadioButton>(dialog, kPipesDetailedOption), Qt::LeftButton);
        EXPECT_TRUE(define->isEnabled());
        EXPECT_FALSE(Child<QRadioButton>(dialog, kPipesSimplifiedOption)->isChecked());
        EXPECT_FALSE(Child<QLineEdit>(dialog, kAdditionalSuperheatEdit)->isEnabled());
        m_runner.steps.push_back([](QDialog& pipes) {
            EXPECT_EQ(pipes.windowTitle(), QStringLiteral("Pipes"));
            return forms::kIdCancel;
        });
        QTest::mouseClick(define, Qt::LeftButton);
        QTest::keyClick(Child<QLineEdit>(dialog, kUaEdit), Qt::Key_Return);
        return dialog.result();
    });
    EXPECT_EQ(result, forms::kIdOk);
    EXPECT_EQ(m_runner.ran,
              (std::vector<QString>{QStringLiteral("CAccesoriesDefDlg"), QStringLiteral("CPipesDlg")}));
    EXPECT_EQ(Int("AccUsePipes"), 1);
}

TEST_P(AccessoriesDialogTest, TheSectionsFollowTheirBoxesAndConditions) {
    const int result = Define([&](CAccesoriesDefDlg& dialog) {
        auto* exchanger = Child<QCheckBox>(dialog, kLiquidSuctionCheck);
        auto* simplified = Child<QLineEdit>(dialog, kConstantExtraScEdit);
        EXPECT_FALSE(simplified->isEnabled());
        QTest::mouseClick(exchanger, Qt::LeftButton);
        EXPECT_TRUE(simplified->isEnabled());
        QTest::mouseClick(Child<QRadioButton>(dialog, kLsDetailedOption), Qt::LeftButton);
        EXPECT_FALSE(simplified->isEnabled());
        auto* conditions = Child<QComboBox>(dialog, kLsConditionsList);
        EXPECT_TRUE(conditions->isEnabled());
        EXPECT_EQ(conditions->itemText(0), QStringLiteral("User Defined"));
        auto* evaporation = Child<QLineEdit>(dialog, kLsEvaporationEdit);
        const QString stored = evaporation->text();
        // Chosen with the keys, as the engineer chooses it.
        conditions->setFocus();
        while (conditions->currentText() != QStringLiteral("ASERCOM LT") &&
               conditions->currentIndex() < conditions->count() - 1)
            QTest::keyClick(conditions, Qt::Key_Down);
        EXPECT_FALSE(evaporation->isEnabled());
        EXPECT_NE(evaporation->text(), stored);
        QTest::mouseClick(Child<QPushButton>(dialog, forms::kIdOk), Qt::LeftButton);
        return dialog.result();
    });
    EXPECT_EQ(result, forms::kIdOk);
    EXPECT_EQ(Int("AccUseLiquidSuct"), 1);
    EXPECT_EQ(m_cycle->GetLiquidSuction()->FindStringVariable("Condition")->value, "ASERCOM LT");
    EXPECT_EQ(m_cycle->GetLiquidSuction()->FindIntegerVariable("SelectedOption")->value, 2);
}

// The field keeps every key a number can have, without a box; OK refuses a
// text that is no number whole and stores one that is.
TEST_P(AccessoriesDialogTest, TheSuctionInletFieldTakesOnlyANumber) {
    Int("AccUse4waysvale") = 1;
    m_cycle->GetFourWayValve()->FindIntegerVariable("SelectedOption")->value = 1;
    ui::testing::ScriptedPresenter presenter;
    const int result = Define([&](CAccesoriesDefDlg& dialog) {
        QLineEdit* field = Child<QComboBox>(dialog, kSuctionInletDiameterList)->lineEdit();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("9,5-x."));
        EXPECT_EQ(field->text(), QStringLiteral("9.5-."));
        EXPECT_TRUE(presenter.boxes.empty());
        QTest::mouseClick(Child<QPushButton>(dialog, forms::kIdOk), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(presenter.boxes.size(), 1u);
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("9,5x"));
        QTest::mouseClick(Child<QPushButton>(dialog, forms::kIdOk), Qt::LeftButton);
        return dialog.result();
    });
    EXPECT_EQ(result, forms::kIdOk);
    EXPECT_NEAR(m_cycle->GetFourWayValve()->FindRealVariable("SucInDiameter")->value,
                GetParam() == kInternational ? 0.0095 : 9.5 * 0.0254, 1e-15);
}

TEST_P(AccessoriesDialogTest, WithoutTheRecuperatorOnlyThePipesSectionShows) {
    m_configuration.SHOWRECUPERATOR = 0;
    const int result = Define([&](CAccesoriesDefDlg& dialog) {
        const QRect pipes = Child<QGroupBox>(dialog, kPipesFrame)->geometry();
        for (const int id : {kLiquidSuctionCheck, kValveCheck, kUaEdit, kSuctionInletDiameterList})
            EXPECT_TRUE(Child<QWidget>(dialog, id)->isHidden()) << id;
        auto* ok = Child<QPushButton>(dialog, forms::kIdOk);
        auto* cancel = Child<QPushButton>(dialog, forms::kIdCancel);
        EXPECT_FALSE(ok->isHidden());
        EXPECT_GT(ok->y(), pipes.bottom());
        EXPECT_EQ(ok->y(), cancel->y());
        EXPECT_EQ(cancel->x(), pipes.left());
        EXPECT_EQ(ok->geometry().right(), pipes.right());
        EXPECT_LE(dialog.height(), ok->geometry().bottom() + 20);
        QTest::mouseClick(cancel, Qt::LeftButton);
        return dialog.result();
    });
    EXPECT_EQ(result, forms::kIdCancel);
}

// The fittings' Ok (an angle valve ticked, 4 of them), then the pipes
// dialog ended by its Cancel or its Ok, then the accessories dialog by its
// Cancel or Escape: the cycle as it was, byte for byte.
TEST_P(AccessoriesDialogTest, CancelUndoesWhatThePipesAndFittingsStored) {
    struct Row {
        const char* name;
        int pipesEnd;
        bool escape;
    };
    const Row rows[] = {{"pipes cancelled", forms::kIdCancel, false}, {"pipes accepted", forms::kIdOk, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Int("AccUsePipes") = 1;
        const std::string before = testing::Record(*m_cycle);
        const int result = Define([&](CAccesoriesDefDlg& dialog) {
            m_runner.steps.push_back([&](QDialog& pipes) {
                pipes.show();
                m_runner.steps.push_back([](QDialog& fittings) {
                    return testing::AcceptFitting(fittings, pipe_fittings_form::kFittingRows[1],
                                                  QStringLiteral("4"));
                });
                QTest::mouseClick(Child<QPushButton>(pipes, pipes_form::PipeControl(pipes_form::kLiquidLine,
                                                                                    pipes_form::kFittingsRow)),
                                  Qt::LeftButton);
                EXPECT_EQ(m_cycle->GetLiquidPipe()->FindIntegerVariable("Angle")->value, 4) << "the fittings' Ok";
                QTest::mouseClick(Child<QPushButton>(pipes, row.pipesEnd), Qt::LeftButton);
                return pipes.result();
            });
            QTest::mouseClick(Child<QPushButton>(dialog, kDefinePipesButton), Qt::LeftButton);
            if (row.escape)
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                QTest::mouseClick(Child<QPushButton>(dialog, forms::kIdCancel), Qt::LeftButton);
            return dialog.result();
        });
        EXPECT_EQ(result, forms::kIdCancel);
        EXPECT_EQ(testing::Record(*m_cycle), before);
    }
}

INSTANTIATE_TEST_SUITE_P(BothSystems, AccessoriesDialogTest, ::testing::Values(kInternational, kImperial));

}  // namespace
}  // namespace compressor

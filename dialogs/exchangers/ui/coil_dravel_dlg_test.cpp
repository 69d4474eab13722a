// The round-tube plate-fin coil dialog driven through its controls,
// offscreen, over a real exchanger of the type in the International system
// of the staged unit systems: Define and its results, the wiring of the
// pattern list, focus losses and spin buttons, the fin-die capability chart
// beside it, Cancel's undo after "Save Heat Exchanger".
#include "dialogs/exchangers/ui/coil_dravel_dlg.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "appcore/last_file_folder.h"
#include "components/heat_exchanger.h"
#include "desktop/controls/up_down.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "desktop/ui/testing/waits.h"
#include "dialogs/common/ui/dialog_test_support.h"
#include "dialogs/exchangers/coil_dravel_form.h"
#include "dialogs/exchangers/ui/exchanger_pictures.h"
#include "framework/named_variable.h"

namespace exchangers {
namespace {

using namespace exchangers::coil_dravel_form;

namespace fs = std::filesystem;
using dialogs::testing::Child;
using dialogs::testing::Record;
using ui::testing::ScriptedDialogRunner;
using ui::testing::ScriptedFileChooser;

constexpr int kDravelCoil = 5;

// The capability charts that exist, shown or not.
std::vector<QWidget*> Charts() {
    std::vector<QWidget*> charts;
    for (QWidget* widget : QApplication::allWidgets())
        if (qobject_cast<CCapabilityChartDlg*>(widget) != nullptr)
            charts.push_back(widget);
    return charts;
}

class CoilDravelDlgTest : public ::testing::Test {
protected:
    CoilDravelDlgTest() {
        appcore::LastFileFolder().clear();
        m_exchanger.ChangeExchangerType(kDravelCoil);
    }
    ~CoilDravelDlgTest() override { appcore::LastFileFolder().clear(); }

    // Define over the exchanger; the step drives the open, active dialog
    // and returns the run's result.
    int Define(int hint, const std::function<int(CCoilDravelDlg&)>& step) {
        ScriptedDialogRunner runner;
        CCoilDravelDlg dialog;
        runner.steps.push_back([&](QDialog&) {
            EXPECT_TRUE(ui::testing::ShowActive(dialog));
            return step(dialog);
        });
        return dialog.Define(&m_exchanger, hint, nullptr, nullptr, false);
    }

    dialogs::testing::StagedUnits m_units;
    components::CHeatExchanger m_exchanger{"HE1"};
};

TEST_F(CoilDravelDlgTest, OkEndsWithOneAndStoresWhatThePatternListChose) {
    const int result = Define(0, [](CCoilDravelDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Round Tube Plate Fin HE"));
        EXPECT_EQ(dialog.objectName(), QStringLiteral("CCoilDravelDlg"));
        EXPECT_EQ(dialog.helpTopic(), "") << "F1 opens no topic";
        EXPECT_EQ(Child<QLabel>(dialog, kTubeMaterialText)->text(), QStringLiteral("COPPER"));
        EXPECT_FALSE(Child<QPushButton>(dialog, forms::kIdOk)->isDefault());
        EXPECT_TRUE(Child<QRadioButton>(dialog, kDravelCondenserOption)->isChecked());
        EXPECT_FALSE(Child<QRadioButton>(dialog, kDravelCondenserOption)->isEnabled());
        // Six pictures, the evaporator's and the co-current flow's hidden.
        const controls::CPictureList& pictures = *dialog.Pictures();
        EXPECT_EQ(pictures.GetCount(), 6);
        const int visible[] = {1, 1, 0, 1, 1, 0};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(pictures.GetVisible(i), visible[i]) << i;

        auto* patterns = Child<QComboBox>(dialog, kPatternList);
        patterns->setCurrentIndex(patterns->findText(QStringLiteral("F (31.750 x 27.483)")));
        EXPECT_EQ(Child<QLineEdit>(dialog, kVertSpacingEdit)->text(), QStringLiteral("31.750"));
        EXPECT_EQ(Child<QLineEdit>(dialog, kDravelOuterDiameterEdit)->text(), QStringLiteral("12.700"));
        EXPECT_EQ(Child<QComboBox>(dialog, kTubeWallList)->count(), 3);
        EXPECT_EQ(Child<QLineEdit>(dialog, kCoreHeightEdit)->text(), QStringLiteral("1206.500"));  // 38 x 31.75
        QTest::mouseClick(Child<QPushButton>(dialog, forms::kIdOk), Qt::LeftButton);
        return dialog.result();
    });
    EXPECT_EQ(result, forms::kIdOk);
    EXPECT_EQ(m_exchanger.FindStringVariable("CoilDravelPatternSelected")->value, "F");
    EXPECT_DOUBLE_EQ(m_exchanger.FindRealVariable("CoilDravelCoreHeight")->value, 1.2065);
    EXPECT_EQ(m_exchanger.FindIntegerVariable("Type")->value, 0);
}

TEST_F(CoilDravelDlgTest, LeavingTheCountsUpdatesTheCalculatedValues) {
    Define(2, [](CCoilDravelDlg& dialog) {
        auto* rows = Child<QLineEdit>(dialog, kDravelRowsEdit);
        auto* tubes = Child<QLineEdit>(dialog, kDravelTubesPerRowEdit);
        auto* circuits = Child<QLineEdit>(dialog, kDravelCircuitsEdit);
        auto* inactive = Child<QLineEdit>(dialog, kInactiveTubesEdit);
        auto* height = Child<QLineEdit>(dialog, kCoreHeightEdit);
        auto* depth = Child<QLineEdit>(dialog, kCoreDepthEdit);
        EXPECT_EQ(inactive->text(), QStringLiteral("0"));  // 114 tubes in 6 circuits

        tubes->setFocus();
        tubes->setText(QStringLiteral("10"));
        EXPECT_EQ(height->text(), QStringLiteral("965.200")) << "not before the focus leaves";
        circuits->setFocus();
        EXPECT_EQ(height->text(), QStringLiteral("254.000"));
        EXPECT_EQ(inactive->text(), QStringLiteral("0"));  // 30 tubes

        circuits->setText(QStringLiteral("7"));
        rows->setFocus();
        EXPECT_EQ(inactive->text(), QStringLiteral("2"));
        rows->setText(QStringLiteral("4"));
        circuits->setFocus();
        EXPECT_EQ(inactive->text(), QStringLiteral("5"));
        EXPECT_EQ(depth->text(), QStringLiteral("101.600"));
        return forms::kIdCancel;
    });
}

TEST_F(CoilDravelDlgTest, EachSpinButtonStepsItsOwnEdit) {
    Define(2, [](CCoilDravelDlg& dialog) {
        for (const FactorArrows& spin : kDravelFactorSpins) {
            SCOPED_TRACE(spin.arrows);
            auto* arrows = Child<controls::UpDown>(dialog, spin.arrows);
            QTest::mouseClick(arrows->upButton(), Qt::LeftButton);
            QTest::mouseClick(arrows->upButton(), Qt::LeftButton);
            EXPECT_EQ(Child<QLineEdit>(dialog, spin.edit)->text(), QStringLiteral("1.02"));
            QTest::mouseClick(arrows->downButton(), Qt::LeftButton);
            EXPECT_EQ(Child<QLineEdit>(dialog, spin.edit)->text(), QStringLiteral("1.01"));
        }
        return forms::kIdCancel;
    });
}

TEST_F(CoilDravelDlgTest, TheChartButtonKeepsOneChartWhichGoesWithTheDialog) {
    const int result = Define(2, [](CCoilDravelDlg& dialog) {
        auto* button = Child<QPushButton>(dialog, kCapabilityChartButton);
        EXPECT_EQ(button->text(), QStringLiteral("Fin Die Capability Chart"));
        QTest::mouseClick(button, Qt::LeftButton);
        const std::vector<QWidget*> first = Charts();
        EXPECT_EQ(first.size(), 1u);
        if (first.size() != 1)
            return forms::kIdCancel;
        EXPECT_FALSE(first[0]->isHidden());
        first[0]->showMinimized();
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(Charts(), first) << "the same chart, restored";
        EXPECT_FALSE(first[0]->isMinimized());

        // Closed with its "Ok": the next press makes a new one.
        QTest::mouseClick(Child<QPushButton>(*first[0], forms::kIdOk), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(Charts().empty());
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(Charts().size(), 1u);
        EXPECT_FALSE(Charts().empty() || Charts()[0]->isHidden());
        // The dialog's Ok ends it with the chart still open.
        QTest::mouseClick(Child<QPushButton>(dialog, forms::kIdOk), Qt::LeftButton);
        return dialog.result();
    });
    EXPECT_EQ(result, forms::kIdOk);
    EXPECT_TRUE(Charts().empty()) << "closed with the dialog";
}

// The chart names, pattern by pattern, the surfaces that the Surface list
// offers once that pattern is chosen, and draws densities the Spacing edit
// accepts (above 3, below 24 fins per inch).
TEST_F(CoilDravelDlgTest, TheCapabilityChartNamesTheSurfacesOfTheSurfaceList) {
    const std::vector<FinDieRow> chart = FinDieCapabilities();
    Define(2, [&](CCoilDravelDlg& dialog) {
        auto* patterns = Child<QComboBox>(dialog, kPatternList);
        auto* surfaces = Child<QComboBox>(dialog, kSurfaceList);
        EXPECT_EQ(chart.size(), std::size_t(patterns->count()));
        for (int i = 0; i < patterns->count() && std::size_t(i) < chart.size(); ++i) {
            patterns->setCurrentIndex(i);
            const FinDieRow& row = chart[std::size_t(i)];
            SCOPED_TRACE(row.pattern);
            EXPECT_TRUE(patterns->currentText().startsWith(QString::fromStdString(row.pattern + " ")));
            std::vector<std::string> listed;
            for (int k = 0; k < surfaces->count(); ++k)
                listed.push_back(surfaces->itemText(k).toStdString());
            EXPECT_EQ(row.surfaces, listed);
            EXPECT_GT(row.fromFinsPerInch, 3);
            EXPECT_LT(row.fromFinsPerInch, row.toFinsPerInch);
            EXPECT_LT(row.toFinsPerInch, 24);
        }
        return forms::kIdCancel;
    });
}

TEST_F(CoilDravelDlgTest, CancelAfterSavingUndoesTheStoresButKeepsTheFile) {
    const std::pair<const char*, std::function<void(CCoilDravelDlg&)>> ways[] = {
        {"Cancel",
         [](CCoilDravelDlg& d) { QTest::mouseClick(Child<QPushButton>(d, forms::kIdCancel), Qt::LeftButton); }},
        {"Escape", [](CCoilDravelDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close box", [](CCoilDravelDlg& d) { d.close(); }},
    };
    const std::string entered = Record(m_exchanger);
    for (const auto& [name, way] : ways) {
        SCOPED_TRACE(name);
        ScriptedFileChooser chooser;
        const std::string path = (fs::current_path() / "coil.exc").string();
        chooser.answers = {QString::fromStdString(path)};
        const int result = Define(2, [&run = way](CCoilDravelDlg& dialog) {
            auto* patterns = Child<QComboBox>(dialog, kPatternList);
            patterns->setCurrentIndex(patterns->findText(QStringLiteral("K (25.400 x 19.050)")));
            QTest::mouseClick(Child<QRadioButton>(dialog, kDravelEvaporatorOption), Qt::LeftButton);
            Child<QLineEdit>(dialog, kDravelRowsEdit)->setText(QStringLiteral("5"));
            QTest::mouseClick(Child<QPushButton>(dialog, kDravelSaveButton), Qt::LeftButton);
            EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
            run(dialog);
            return dialog.result();
        });
        EXPECT_EQ(result, forms::kIdCancel);
        EXPECT_EQ(Record(m_exchanger), entered);
        components::CHeatExchanger saved("");
        ASSERT_EQ(saved.LoadFromFile(path), 0);
        EXPECT_EQ(saved.FindStringVariable("CoilDravelPatternSelected")->value, "K");
        EXPECT_EQ(saved.FindIntegerVariable("CoilDravelNumberRows")->value, 5);
        EXPECT_EQ(saved.FindIntegerVariable("Type")->value, 1);
    }
}

}  // namespace
}  // namespace exchangers

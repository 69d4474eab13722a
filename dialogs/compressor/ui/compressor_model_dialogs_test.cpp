// The three simple compressor model dialogs driven through their controls,
// offscreen, over a real compressor in the International system of the
// staged unit systems and the staged refrigerants: Define and its results,
// the options of each group exclusive, the conditions list, the type list and
// its pictures, Cancel, help, and "Save Compressor".
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "appcore/last_file_folder.h"
#include "components/compressor.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "dialogs/compressor/comp_def_cons_eff_form.h"
#include "dialogs/compressor/comp_def_def_effic_form.h"
#include "dialogs/compressor/comp_def_sing_point_form.h"
#include "dialogs/compressor/dialog_test_support.h"
#include "dialogs/compressor/ui/comp_def_cons_eff_dlg.h"
#include "dialogs/compressor/ui/comp_def_def_effic_dlg.h"
#include "dialogs/compressor/ui/comp_def_sing_point_dlg.h"
#include "dialogs/compressor/ui/widget_test_support.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "framework/context.h"
#include "framework/named_variable.h"

namespace compressor {
namespace {

using namespace compressor::comp_def_cons_eff_form;
using namespace compressor::comp_def_def_effic_form;
using namespace compressor::comp_def_sing_point_form;

namespace fs = std::filesystem;
using testing::Child;
using testing::Record;
using ui::testing::ScriptedDialogRunner;
using ui::testing::ScriptedFileChooser;
using ui::testing::ScriptedPresenter;

// Holds one compressor and a runner helper shared by the tests of all three dialogs. The unit
// system is declared before the compressor, so it is in force for the whole of the compressor's
// life.
class CompressorModelDialogsTest : public ::testing::Test {
protected:
    // The last file's path lives outside the fixture. It is cleared before and after each test,
    // since a save in one test would otherwise choose the starting folder of the next.
    CompressorModelDialogsTest() { appcore::LastFileFolder().clear(); }
    ~CompressorModelDialogsTest() override { appcore::LastFileFolder().clear(); }

    // Runs the dialog through the runner; the step drives the open dialog
    // and returns the run's result.
    template <typename Dialog>
    int Run(Dialog& dialog, const std::function<int()>& define, const std::function<int(Dialog&)>& step) {
        // The three Define functions take different arguments, so each caller wraps its own in
        // define. It is called only after the step has been queued, because the run uses the step
        // at once.
        ScriptedDialogRunner runner;
        runner.steps.push_back([&](QDialog&) {
            dialog.show();
            return step(dialog);
        });
        const int result = define();
        // Comparing with the dialog's own object name lets one check serve all three classes.
        EXPECT_EQ(runner.ran, std::vector<QString>{dialog.objectName()});
        return result;
    }
    int ConstantEfficiencies(const std::function<int(CCompDefConsEffDlg&)>& step, bool parametric = false) {
        CCompDefConsEffDlg dialog(nullptr, fluids::testing::StagedRefrigerants());
        return Run<CCompDefConsEffDlg>(dialog, [&] { return dialog.Define(&m_compressor, parametric); }, step);
    }
    int SinglePoint(const std::function<int(CCompDefSingPointDlg&)>& step) {
        CCompDefSingPointDlg dialog(nullptr, fluids::testing::StagedRefrigerants());
        return Run<CCompDefSingPointDlg>(dialog, [&] { return dialog.Define(&m_compressor, false); }, step);
    }
    int DefaultEfficiencies(const std::function<int(CCompDefDefEffic&)>& step) {
        CCompDefDefEffic dialog;
        return Run<CCompDefDefEffic>(dialog, [&] { return dialog.Define(&m_compressor); }, step);
    }

    framework::ScopedContext m_units{
        {.unitSystems = const_cast<framework::CUnitSystems*>(&testing::StagedUnits(testing::kInternational))}};
    components::CCompressor m_compressor{"C1"};
};

TEST_F(CompressorModelDialogsTest, ConstantEfficienciesSwitchModeAndConditionAndEnterRunsOk) {
    // A named condition is stored before the dialog opens, so that the switch to catalogue mode
    // has known temperatures to show.
    m_compressor.FindStringVariable("CECondition")->value = "ASERCOM MT";
    const int result = ConstantEfficiencies([](CCompDefConsEffDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Constant Efficiencies"));
        auto* constant = Child<QRadioButton>(dialog, kConstantOption);
        auto* catalogue = Child<QRadioButton>(dialog, kConsCatalogueOption);
        auto* evaporation = Child<QLineEdit>(dialog, kConsEvaporationEdit);
        // The form's option rows do the unchecking, not Qt, as the click on the catalogue option
        // below shows.
        EXPECT_FALSE(constant->autoExclusive());
        EXPECT_TRUE(constant->isChecked());
        EXPECT_FALSE(Child<QComboBox>(dialog, kConsConditionList)->isEnabled());

        QTest::mouseClick(catalogue, Qt::LeftButton);
        EXPECT_FALSE(constant->isChecked());
        EXPECT_FALSE(Child<QLineEdit>(dialog, kConsCompEffEdit)->isEnabled());
        // "ASERCOM MT" supplies the -10.00. The temperatures of a named condition are shown but
        // locked; only "User Defined" opens them for typing.
        EXPECT_EQ(evaporation->text(), QStringLiteral("-10.00"));
        EXPECT_FALSE(evaporation->isEnabled());

        // "User Defined" chosen with the keys, as the engineer chooses it.
        auto* conditions = Child<QComboBox>(dialog, kConsConditionList);
        conditions->setFocus();
        // "User Defined" sits at index 0, so Up is pressed until the list reaches it, whatever row
        // it started from.
        while (conditions->currentIndex() > 0)
            QTest::keyClick(conditions, Qt::Key_Up);
        EXPECT_TRUE(evaporation->isEnabled());
        evaporation->setText(QStringLiteral("-5"));
        QTest::keyClick(evaporation, Qt::Key_Return);
        return dialog.result();
    });
    EXPECT_EQ(result, forms::kIdOk);
    // 1 stands for the catalogue mode chosen above.
    EXPECT_EQ(m_compressor.FindIntegerVariable("CEConstantCompressor")->value, 1);
    EXPECT_EQ(m_compressor.FindStringVariable("CECondition")->value, "User Defined");
    // -5 was typed in degrees Celsius and is stored in kelvin: -5 + 273.15 = 268.15.
    EXPECT_NEAR(m_compressor.FindRealVariable("CECatEvapTemp")->value, 268.15, 1e-9);
}

TEST_F(CompressorModelDialogsTest, SinglePointOptionsInTwoGroupsAreExclusiveAndCancelChangesNothing) {
    const std::pair<const char*, std::function<void(CCompDefSingPointDlg&)>> ways[] = {
        {"Cancel",
         [](CCompDefSingPointDlg& d) {
             QTest::mouseClick(Child<QPushButton>(d, forms::kIdCancel), Qt::LeftButton);
         }},
        {"Escape", [](CCompDefSingPointDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close box", [](CCompDefSingPointDlg& d) { d.close(); }},
    };
    // One snapshot serves all three exits, so a change left behind by any of them also fails the
    // ones after it.
    const std::string before = Record(m_compressor);
    for (const auto& [name, way] : ways) {
        SCOPED_TRACE(name);
        // The init-capture names the structured binding, which a C++17 lambda cannot capture
        // directly.
        const int result = SinglePoint([&run = way](CCompDefSingPointDlg& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Single Point Adjustment"));
            auto* pressureRatio = Child<QRadioButton>(dialog, kPressureRatioOption);
            auto* catalogue = Child<QRadioButton>(dialog, kSpCatalogueOption);
            // A new compressor opens in catalogue mode, and so does every later pass, because the
            // cancelled run before it stored nothing.
            EXPECT_TRUE(catalogue->isChecked());
            // The step moves to the pressure ratio and back and edits fields under both options,
            // so a value stored too early by a switch would show in the record.
            QTest::mouseClick(pressureRatio, Qt::LeftButton);
            EXPECT_FALSE(catalogue->isChecked());
            EXPECT_TRUE(Child<QLineEdit>(dialog, kSpPressureRatioEdit)->isEnabled());
            Child<QLineEdit>(dialog, kSpPressureRatioEdit)->setText(QStringLiteral("6"));
            Child<QComboBox>(dialog, kSpTypeList)->setCurrentIndex(0);
            QTest::mouseClick(catalogue, Qt::LeftButton);
            EXPECT_FALSE(pressureRatio->isChecked());
            Child<QComboBox>(dialog, kSpConditionList)->setCurrentIndex(0);
            Child<QLineEdit>(dialog, kSpEvaporationEdit)->setText(QStringLiteral("1"));
            run(dialog);
            return dialog.result();
        });
        EXPECT_EQ(result, forms::kIdCancel);
        // Compared as a bool so that a failure prints the short note and not two whole records.
        EXPECT_TRUE(Record(m_compressor) == before) << "every SP variable as it was";
    }
}

TEST_F(CompressorModelDialogsTest, DefaultEfficienciesShowOnePictureRefuseOkWithoutATypeAndCancelKeepsTheType) {
    ScriptedPresenter presenter;
    int result = DefaultEfficiencies([](CCompDefDefEffic& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Default Efficiencies"));
        // With no row selected there is no picture to show, so all of them start hidden.
        for (const int picture : kDeTypePictures)
            EXPECT_TRUE(Child<QLabel>(dialog, picture)->isHidden());
        // Without a type, Ok raises a message and the dialog stays open. The presenter collects
        // that message for the check after the run.
        QTest::mouseClick(Child<QPushButton>(dialog, forms::kIdOk), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible()) << "5108 keeps the dialog open";
        Child<QListWidget>(dialog, kDeTypeList)->setCurrentRow(2);
        for (std::size_t i = 0; i < kDeTypePictures.size(); ++i) {
            auto* picture = Child<QLabel>(dialog, kDeTypePictures[i]);
            // Row and picture share an index: row 2 shows picture 2 and hides all the others.
            EXPECT_EQ(picture->isHidden(), i != 2) << i;
            // Checked on the hidden labels too. Rows 0 and 1 were never selected, so their pixmaps
            // must have been set without waiting for a selection.
            EXPECT_FALSE(picture->pixmap().isNull());
        }
        QTest::mouseClick(Child<QPushButton>(dialog, forms::kIdCancel), Qt::LeftButton);
        return dialog.result();
    });
    EXPECT_EQ(result, forms::kIdCancel);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "You have to select a compressor type to perform calculations.");
    EXPECT_EQ(m_compressor.FindStringVariable("DEType")->value, "");

    result = DefaultEfficiencies([](CCompDefDefEffic& dialog) {
        auto* list = Child<QListWidget>(dialog, kDeTypeList);
        // List items are not widgets and cannot be clicked themselves. The click goes to the
        // viewport, at the centre of the rectangle that row 3 occupies there.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(3)).center());
        EXPECT_FALSE(Child<QLabel>(dialog, kDeTypePictures[3])->isHidden());
        // Return in the list acts as Ok, and with a type selected it ends the dialog.
        QTest::keyClick(list, Qt::Key_Return);
        return dialog.result();
    });
    EXPECT_EQ(result, forms::kIdOk);
    EXPECT_EQ(m_compressor.FindStringVariable("DEType")->value, "Screw");
}

TEST_F(CompressorModelDialogsTest, SaveCompressorStoresAsOkDoesAndWritesAFileThatLoadsBackEqual) {
    ScriptedFileChooser chooser;
    // One answer for each save. The first name has no extension and must end up as scroll.cmp; the
    // second already has one, which must not be doubled.
    chooser.answers = {QString::fromStdString((fs::current_path() / "scroll").string()),
                       QString::fromStdString((fs::current_path() / "point.cmp").string())};
    const std::string opened = Record(m_compressor);
    ConstantEfficiencies([](CCompDefConsEffDlg& dialog) {
        Child<QLineEdit>(dialog, kConsCompEffEdit)->setText(QStringLiteral("72.5"));
        // Saving stores the typed values in the compressor first and then writes the file, all
        // with the dialog open. The Cancel that follows has to take the stored values back.
        QTest::mouseClick(Child<QPushButton>(dialog, kConsSaveButton), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
        QTest::mouseClick(Child<QPushButton>(dialog, forms::kIdCancel), Qt::LeftButton);
        return dialog.result();
    });
    ASSERT_EQ(chooser.filters.size(), 1u);
    EXPECT_EQ(chooser.filters[0], QStringLiteral("Compressor Definition (*.cmp);;All files (*)"));
    // The fixture cleared the last file, so the chooser starts in the current directory.
    EXPECT_EQ(chooser.folders[0], QString::fromStdString(fs::current_path().string()));
    EXPECT_EQ(chooser.names[0], QStringLiteral("C1.cmp")) << "the compressor's own name";
    const std::string path = (fs::current_path() / "scroll.cmp").string();
    // Despite its name, LastFileFolder holds the full path of the saved file, including the file
    // name.
    EXPECT_EQ(appcore::LastFileFolder(), path);
    // The file and the compressor part ways here: the file keeps the saved efficiency while the
    // compressor returns to its opening state.
    EXPECT_TRUE(Record(m_compressor) == opened) << "Cancel undoes what Save Compressor stored";
    components::CCompressor loaded("");
    // LoadFromFile returns 0 on success. ASSERT stops the test here, since the value check below
    // means nothing without a loaded file.
    ASSERT_EQ(loaded.LoadFromFile(path), 0);
    // 72.5 was typed as a percentage and is stored as a fraction, 0.725.
    EXPECT_DOUBLE_EQ(loaded.FindRealVariable("CECompEff")->value, 0.725);

    SinglePoint([](CCompDefSingPointDlg& dialog) {
        Child<QLineEdit>(dialog, kSpCapacityEdit)->setText(QStringLiteral("3"));
        QTest::mouseClick(Child<QPushButton>(dialog, kSpSaveButton), Qt::LeftButton);
        return forms::kIdCancel;
    });
    ASSERT_EQ(chooser.folders.size(), 2u);
    EXPECT_EQ(chooser.folders[1], QString::fromStdString(fs::current_path().string())) << "the last file's folder";
    // The folder follows the last save, but the suggested name still comes from the compressor.
    EXPECT_EQ(chooser.names[1], QStringLiteral("C1.cmp")) << "not the last file";
    ASSERT_EQ(loaded.LoadFromFile((fs::current_path() / "point.cmp").string()), 0);
    // The capacity was typed in kilowatts and is stored in watts: 3 becomes 3000.
    EXPECT_DOUBLE_EQ(loaded.FindRealVariable("SPCatRefCapacity")->value, 3000.0);
}

TEST_F(CompressorModelDialogsTest, SaveCompressorIsRefusedByAFailedCheckAndReportsAFailedWrite) {
    ScriptedPresenter presenter;
    ScriptedFileChooser chooser;
    // The folder does not exist, so the write fails with ENOENT. One answer is enough, because
    // only the second save gets as far as the chooser.
    chooser.answers = {QStringLiteral("/no such folder/c1.cmp")};
    SinglePoint([](CCompDefSingPointDlg& dialog) {
        auto* power = Child<QLineEdit>(dialog, kSpPowerEdit);
        power->setText(QStringLiteral("6000"));  // above twice the 2.5 kW capacity
        QTest::mouseClick(Child<QPushButton>(dialog, kSpSaveButton), Qt::LeftButton);
        // 900 W is below the limit, so this save passes the check, asks for a file and then fails
        // on the write.
        power->setText(QStringLiteral("900"));
        QTest::mouseClick(Child<QPushButton>(dialog, kSpSaveButton), Qt::LeftButton);
        return forms::kIdCancel;
    });
    ASSERT_EQ(presenter.boxes.size(), 2u);
    // The limit is worked out from the capacity: 2 x 2500 W = 5000.0 W, so 6000 is refused.
    EXPECT_EQ(presenter.boxes[0].text, "Power Input should be less than 5000.0 W.");
    EXPECT_EQ(presenter.boxes[1].kind, ScriptedPresenter::Kind::error);
    // The system's own wording for ENOENT is looked up at run time, so the test does not depend on
    // the platform's message text.
    EXPECT_EQ(presenter.boxes[1].text,
              "Error Saving File.\n/no such folder/c1.cmp: " + std::generic_category().message(ENOENT));
    EXPECT_EQ(chooser.filters.size(), 1u) << "no chooser after the failed check";
    // The step returned without clicking Cancel, so nothing was undone. The 900 stored by the
    // second save is still there even though its file could not be written.
    EXPECT_DOUBLE_EQ(m_compressor.FindRealVariable("SPCatPowerInput")->value, 900.0);
}

TEST_F(CompressorModelDialogsTest, HelpTopics) {
    // Temporary dialogs are enough here: the topics are fixed per class and need neither Open nor
    // a compressor.
    EXPECT_EQ(CCompDefConsEffDlg(nullptr, fluids::testing::StagedRefrigerants()).helpTopic(), "::/5.3.1.htm");
    EXPECT_EQ(CCompDefDefEffic().helpTopic(), "::/5.3.2.htm");
    EXPECT_EQ(CCompDefSingPointDlg(nullptr, fluids::testing::StagedRefrigerants()).helpTopic(), "::/5.3.3.htm");
}

}  // namespace
}  // namespace compressor

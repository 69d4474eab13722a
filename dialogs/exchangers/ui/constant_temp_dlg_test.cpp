// The constant-temperature dialog driven through its controls, offscreen,
// over a real exchanger in the International system of the staged unit
// systems: Define and its results, the role options, the parametric locks,
// help, and "Save Heat Exchanger".
#include "dialogs/exchangers/ui/constant_temp_dlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>

#include "appcore/last_file_folder.h"
#include "components/heat_exchanger.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "dialogs/common/ui/dialog_test_support.h"
#include "dialogs/exchangers/constant_temp_form.h"
#include "framework/named_variable.h"

namespace exchangers {
namespace {

using namespace exchangers::constant_temp_form;

namespace fs = std::filesystem;
using dialogs::testing::Child;
using dialogs::testing::Record;
using ui::testing::ScriptedDialogRunner;
using ui::testing::ScriptedFileChooser;
using ui::testing::ScriptedPresenter;

class ConstantTempDlgTest : public ::testing::Test {
protected:
    ConstantTempDlgTest() { appcore::LastFileFolder().clear(); }
    ~ConstantTempDlgTest() override { appcore::LastFileFolder().clear(); }

    // Define over the exchanger; the step drives the open dialog and
    // returns the run's result.
    int Define(int hint, const std::function<int(CConstantTempDlg&)>& step, std::string* evaporator = nullptr,
               std::string* condenser = nullptr, bool parametric = false) {
        ScriptedDialogRunner runner;
        CConstantTempDlg dialog;
        runner.steps.push_back([&](QDialog&) {
            dialog.show();
            return step(dialog);
        });
        return dialog.Define(&m_exchanger, hint, evaporator, condenser, parametric);
    }

    dialogs::testing::StagedUnits m_units;
    components::CHeatExchanger m_exchanger{"HE1"};
};

TEST_F(ConstantTempDlgTest, NullNamesAreEmptyAndOkEndsWithOne) {
    const int result = Define(2, [](CConstantTempDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Constant Temperature HE"));
        EXPECT_EQ(dialog.objectName(), QStringLiteral("CConstantTempDlg"));
        EXPECT_TRUE(Child<QRadioButton>(dialog, kCondenserOption)->isEnabled());
        EXPECT_TRUE(Child<QRadioButton>(dialog, kCondenserOption)->isChecked());
        EXPECT_EQ(Child<QLineEdit>(dialog, kTemperatureEdit)->text(), QStringLiteral("50.00"));
        Child<QLineEdit>(dialog, kTemperatureEdit)->setText(QStringLiteral("55"));
        QTest::mouseClick(Child<QPushButton>(dialog, forms::kIdOk), Qt::LeftButton);
        return dialog.result();
    });
    EXPECT_EQ(result, forms::kIdOk);
    EXPECT_DOUBLE_EQ(m_exchanger.FindRealVariable("CTTemperature")->value, 328.15);
}

// What the role click wrote at once is undone with the rest.
TEST_F(ConstantTempDlgTest, CancelEscapeAndTheCloseBoxEndWithTwoAndLeaveTheExchangerAsItWas) {
    const std::pair<const char*, std::function<void(CConstantTempDlg&)>> ways[] = {
        {"Cancel",
         [](CConstantTempDlg& d) { QTest::mouseClick(Child<QPushButton>(d, forms::kIdCancel), Qt::LeftButton); }},
        {"Escape", [](CConstantTempDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close box", [](CConstantTempDlg& d) { d.close(); }},
    };
    for (const auto& [name, way] : ways) {
        SCOPED_TRACE(name);
        m_exchanger.FindRealVariable("CTTemperature")->SetValue(323.15);
        m_exchanger.FindRealVariable("CTTemperature")->defaultValue = 323.15;
        const int result = Define(2, [&run = way](CConstantTempDlg& dialog) {
            // The role click writes into the exchanger at once.
            QTest::mouseClick(Child<QRadioButton>(dialog, kEvaporatorOption), Qt::LeftButton);
            Child<QLineEdit>(dialog, kPressureDropEdit)->setText(QStringLiteral("3"));
            run(dialog);
            return dialog.result();
        });
        EXPECT_EQ(result, forms::kIdCancel);
        EXPECT_EQ(m_exchanger.FindRealVariable("CTTemperature")->value, 323.15) << "undone";
        EXPECT_EQ(m_exchanger.FindRealVariable("CTPressureDrop")->value, 0.0) << "not stored";
        EXPECT_EQ(m_exchanger.FindIntegerVariable("Type")->value, 0);
    }
}

TEST_F(ConstantTempDlgTest, RoleClickTurnsTheDefaultTextNotATypedOne) {
    Define(2, [](CConstantTempDlg& dialog) {
        auto* temperature = Child<QLineEdit>(dialog, kTemperatureEdit);
        QTest::mouseClick(Child<QRadioButton>(dialog, kEvaporatorOption), Qt::LeftButton);
        EXPECT_EQ(temperature->text(), QStringLiteral("5.00"));
        EXPECT_FALSE(Child<QRadioButton>(dialog, kCondenserOption)->isChecked());
        EXPECT_TRUE(Child<QRadioButton>(dialog, kEvaporatorOption)->isChecked());
        EXPECT_EQ(Child<QLabel>(dialog, kTemperatureLabel)->text(),
                  QStringLiteral("Evaporation Temperature (Dew):"));
        temperature->selectAll();
        QTest::keyClicks(temperature, QStringLiteral("7.5"));
        QTest::mouseClick(Child<QRadioButton>(dialog, kCondenserOption), Qt::LeftButton);
        EXPECT_EQ(temperature->text(), QStringLiteral("7.5"));
        EXPECT_EQ(Child<QLabel>(dialog, kTemperatureLabel)->text(),
                  QStringLiteral("Condensation Temperature (Bubble):"));
        return forms::kIdCancel;
    });
}

TEST_F(ConstantTempDlgTest, VariedVariablesAreDisabledAndUntested) {
    m_exchanger.FindRealVariable("CTTemperature")->varied = true;
    const int result = Define(
        1,
        [](CConstantTempDlg& dialog) {
            EXPECT_FALSE(Child<QLineEdit>(dialog, kTemperatureEdit)->isEnabled());
            EXPECT_TRUE(Child<QLineEdit>(dialog, kPressureDropEdit)->isEnabled());
            EXPECT_FALSE(Child<QRadioButton>(dialog, kCondenserOption)->isEnabled());
            // Far beyond the hard limits (-60 to 150 °C).
            Child<QLineEdit>(dialog, kTemperatureEdit)->setText(QStringLiteral("-200"));
            QTest::mouseClick(Child<QPushButton>(dialog, forms::kIdOk), Qt::LeftButton);
            return dialog.result();
        },
        nullptr, nullptr, true);
    EXPECT_EQ(result, forms::kIdOk);
    EXPECT_EQ(m_exchanger.FindIntegerVariable("Type")->value, 1);
}

TEST_F(ConstantTempDlgTest, HelpTopic) {
    CConstantTempDlg dialog;
    EXPECT_EQ(dialog.helpTopic(), "::/5.2.2.htm");
}

TEST_F(ConstantTempDlgTest, SaveHeatExchangerWritesAFileThatLoadsBackEqual) {
    ScriptedFileChooser chooser;
    chooser.answers = {QString::fromStdString((fs::current_path() / "cond").string())};
    Define(0, [&](CConstantTempDlg& dialog) {
        Child<QLineEdit>(dialog, kTemperatureEdit)->setText(QStringLiteral("47.25"));
        QTest::mouseClick(Child<QPushButton>(dialog, kSaveHeatExchangerButton), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
        return forms::kIdCancel;
    });
    ASSERT_EQ(chooser.filters.size(), 1u);
    EXPECT_EQ(chooser.filters[0], QStringLiteral("Exchanger Definition (*.exc);;All files (*)"));
    EXPECT_EQ(chooser.folders[0], QString::fromStdString(fs::current_path().string()))
        << "no file chosen before: the current folder";
    EXPECT_EQ(chooser.names[0], QStringLiteral("HE1.exc")) << "the exchanger's own name";
    const std::string path = (fs::current_path() / "cond.exc").string();
    EXPECT_EQ(appcore::LastFileFolder(), path);
    // Stored as Ok stores, and kept after Cancel.
    EXPECT_DOUBLE_EQ(m_exchanger.FindRealVariable("CTTemperature")->value, 320.4);
    components::CHeatExchanger loaded("");
    ASSERT_EQ(loaded.LoadFromFile(path), 0);
    EXPECT_EQ(Record(loaded), Record(m_exchanger));

    // The next save starts in the last file's folder, offering the
    // exchanger's name, not the last file.
    chooser.answers = {QString()};
    Define(0, [](CConstantTempDlg& dialog) {
        QTest::mouseClick(Child<QPushButton>(dialog, kSaveHeatExchangerButton), Qt::LeftButton);
        return forms::kIdCancel;
    });
    ASSERT_EQ(chooser.folders.size(), 2u);
    EXPECT_EQ(chooser.folders[1], QString::fromStdString(fs::current_path().string()));
    EXPECT_EQ(chooser.names[1], QStringLiteral("HE1.exc"));
}

TEST_F(ConstantTempDlgTest, SaveHeatExchangerIsRefusedWhileACheckFails) {
    ScriptedPresenter presenter;
    Define(0, [](CConstantTempDlg& dialog) {
        // Not above the inlet temperature of the secondary fluid.
        Child<QLineEdit>(dialog, kTemperatureEdit)->setText(QStringLiteral("10"));
        QTest::mouseClick(Child<QPushButton>(dialog, kSaveHeatExchangerButton), Qt::LeftButton);
        return forms::kIdCancel;
    });
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text.substr(0, 45), "Condensation Temperature(Bubble) of the Const");
    EXPECT_EQ(m_exchanger.FindRealVariable("CTTemperature")->value, 323.15) << "nothing stored";
}

TEST_F(ConstantTempDlgTest, SaveHeatExchangerReportsAFailedWriteAndAsksBeforeReplacing) {
    ScriptedPresenter presenter;
    ScriptedFileChooser chooser;
    std::ofstream("old.exc") << "kept";
    const std::string old = (fs::current_path() / "old").string();
    chooser.answers = {QStringLiteral("/no such folder/cond.exc"), QString::fromStdString(old),
                       QString::fromStdString(old)};
    presenter.answers = {framework::kIdNo, framework::kIdYes};
    Define(0, [](CConstantTempDlg& dialog) {
        for (int save = 0; save < 3; ++save)
            QTest::mouseClick(Child<QPushButton>(dialog, kSaveHeatExchangerButton), Qt::LeftButton);
        return forms::kIdCancel;
    });
    ASSERT_EQ(presenter.boxes.size(), 3u);
    EXPECT_EQ(presenter.boxes[0].kind, ScriptedPresenter::Kind::error);
    EXPECT_EQ(presenter.boxes[0].text,
              "Error Saving File.\n/no such folder/cond.exc: " + std::generic_category().message(ENOENT));
    EXPECT_EQ(presenter.boxes[1].kind, ScriptedPresenter::Kind::question);
    EXPECT_EQ(presenter.boxes[1].text, old + ".exc already exists.\nDo you want to replace it?");
    EXPECT_EQ(presenter.boxes[2].kind, ScriptedPresenter::Kind::question);
    components::CHeatExchanger loaded("");
    ASSERT_EQ(loaded.LoadFromFile(old + ".exc"), 0) << "replaced after the Yes";
    EXPECT_EQ(Record(loaded), Record(m_exchanger));
}

}  // namespace
}  // namespace exchangers

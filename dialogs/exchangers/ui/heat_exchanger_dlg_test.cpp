// The heat-exchanger definition dialog driven through its controls,
// offscreen, as the working-cycle window runs it (Define for a new
// exchanger, Modify for a copy of a listed one): how it ends, "&Load HE"
// through the scripted file chooser, and the program's dialogs it opens.
#include "dialogs/exchangers/ui/heat_exchanger_dlg.h"

#include <QComboBox>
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
#include <vector>

#include "appcore/last_file_folder.h"
#include "components/catalogues_startup.h"
#include "components/material.h"
#include "components/secondary_fluid.h"
#include "cycle/real_cycle_lists.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "dialogs/common/ui/dialog_test_support.h"
#include "dialogs/exchangers/heat_exchanger_form.h"
#include "dialogs/exchangers/heat_exchanger_test_support.h"
#include "dialogs/exchangers/ui/exchanger_dialog_factory.h"
#include "forms/dialog_results.h"
#include "framework/calyx_exception.h"
#include "framework/component.h"
#include "framework/record_bytes.h"
#include "framework/testing/file_writes.h"
#include "testing/scoped_value.h"

namespace exchangers {
namespace {

using namespace exchangers::heat_exchanger_form;

namespace fs = std::filesystem;
using components::CHeatExchanger;
using dialogs::testing::Child;
using dialogs::testing::Record;
using ui::testing::ScriptedDialogRunner;
using ui::testing::ScriptedFileChooser;
using ui::testing::ScriptedPresenter;

std::unique_ptr<components::CMaterialList> DefaultMaterials() {
    auto list = std::make_unique<components::CMaterialList>("Materials List");
    components::AddDefaultMaterials(*list);
    return list;
}

std::unique_ptr<components::CInsulationList> DefaultInsulations() {
    auto list = std::make_unique<components::CInsulationList>("Insulations List");
    components::AddDefaultInsulations(*list);
    return list;
}

class HeatExchangerDlgTest : public ::testing::Test {
protected:
    HeatExchangerDlgTest() {
        appcore::LastFileFolder().clear();
        CHeatExchanger condenser("Condenser 1");
        m_list.AddCopy(condenser);
    }
    ~HeatExchangerDlgTest() override { appcore::LastFileFolder().clear(); }

    // Define (or Modify of "Condenser 1") through the dialog runner; the
    // step drives the open dialog and returns the run's result.
    int Run(bool modify, const std::function<int(CHeatExchangerDlg&)>& step,
            ExchangerDialogFactory* dialogs = nullptr) {
        CHeatExchangerDlg dialog(dialogs != nullptr ? *dialogs : m_dialogs);
        m_runner.steps.push_front([&](QDialog&) {
            dialog.show();
            return step(dialog);
        });
        if (!modify)
            return dialog.Define(&m_exchanger, m_list, false, m_sizes);
        m_exchanger.CopyFrom(*m_list.Find("Condenser 1"));
        return dialog.Modify(&m_exchanger, m_list, &m_evaporator, &m_condenser, 0, false, m_sizes);
    }
    static void Click(QWidget& dialog, int id) {
        QTest::mouseClick(Child<QPushButton>(dialog, id), Qt::LeftButton);
    }
    // The user's choice of a list entry.
    static void Choose(QWidget& dialog, int id, const char* text) {
        auto* list = Child<QComboBox>(dialog, id);
        const int index = list->findText(QString::fromLatin1(text));
        ASSERT_GE(index, 0) << text;
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    framework::CConfiguration m_configuration = testing::EveryExchangerType();
    framework::CUnitSystems m_units = testing::StagedUnitSystem(0);
    framework::ScopedContext m_context{{.unitSystems = &m_units, .configuration = &m_configuration}};
    calyx::testing::ScopedValue<std::unique_ptr<components::CMaterialList>> m_materials{components::theMaterialList,
                                                                                        DefaultMaterials()};
    calyx::testing::ScopedValue<std::unique_ptr<components::CInsulationList>> m_insulations{
        components::theInsulationList, DefaultInsulations()};
    cycle::CExchangerList m_list{"Exchangers List"};
    CHeatExchanger m_exchanger{""};
    std::string m_evaporator = "Evaporator 1";
    std::string m_condenser = "Condenser 1";
    std::vector<framework::DiameterEntry> m_sizes;
    testing::RecordingExchangerDialogs m_dialogs;
    ScriptedDialogRunner m_runner;
};

TEST_F(HeatExchangerDlgTest, EnterRunsOkOnlyWhileItIsShown) {
    // A new exchanger: Enter does nothing, the dialog stays open.
    EXPECT_EQ(Run(false,
                  [](CHeatExchangerDlg& dialog) {
                      EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Heat Exchanger Definition"));
                      EXPECT_EQ(dialog.helpTopic(), "::/5.2.htm");
                      EXPECT_TRUE(Child<QPushButton>(dialog, kDefinitionOkButton)->isHidden());
                      Child<QLineEdit>(dialog, kExchangerTitleEdit)->setText(QStringLiteral("New"));
                      QTest::keyClick(Child<QLineEdit>(dialog, kExchangerTitleEdit), Qt::Key_Return);
                      EXPECT_TRUE(dialog.isVisible());
                      QTest::keyClick(&dialog, Qt::Key_Escape);
                      return dialog.result();
                  }),
              forms::kIdCancel);
    EXPECT_EQ(m_exchanger.GetName(), "");
    // An existing one: Enter is "&Ok", which stores the typed title.
    EXPECT_EQ(Run(true,
                  [](CHeatExchangerDlg& dialog) {
                      EXPECT_FALSE(Child<QPushButton>(dialog, kDefinitionOkButton)->isHidden());
                      Child<QLineEdit>(dialog, kExchangerTitleEdit)->setText(QStringLiteral("Condenser A"));
                      QTest::keyClick(Child<QLineEdit>(dialog, kExchangerTitleEdit), Qt::Key_Enter);
                      return dialog.result();
                  }),
              forms::kIdOk);
    EXPECT_EQ(m_exchanger.GetName(), "Condenser A");
    EXPECT_TRUE(m_dialogs.calls.empty());
}

// Cancel leaves the exchanger as the dialog found it, a fluid chosen (which
// the choice writes at once) included.
TEST_F(HeatExchangerDlgTest, CancelEndsWithTwoAndAnAcceptedTypeDialogWithOne) {
    std::string found;
    EXPECT_EQ(Run(true,
                  [&](CHeatExchangerDlg& dialog) {
                      found = Record(m_exchanger);
                      Child<QLineEdit>(dialog, kExchangerTitleEdit)->setText(QStringLiteral("Changed"));
                      Choose(dialog, kSecondaryFluidList, "Water");
                      EXPECT_EQ(m_exchanger.FindStringVariable("SecondaryFluid")->value, "Water");
                      Click(dialog, kDefinitionCancelButton);
                      return dialog.result();
                  }),
              forms::kIdCancel);
    EXPECT_EQ(Record(m_exchanger), found);
    m_dialogs.result = forms::kIdOk;
    EXPECT_EQ(Run(false,
                  [](CHeatExchangerDlg& dialog) {
                      Child<QLineEdit>(dialog, kExchangerTitleEdit)->setText(QStringLiteral("Condenser 2"));
                      Choose(dialog, kExchangerTypeList, "Coil");
                      Click(dialog, kHeDataButton);
                      return dialog.result();
                  }),
              forms::kIdOk);
    ASSERT_EQ(m_dialogs.calls.size(), 1u);
    EXPECT_EQ(m_dialogs.calls[0].dialog, "Coil");
    EXPECT_EQ(m_exchanger.GetName(), "Condenser 2");
}

// In the program's dialog: a flow rate typed, Face Velocity chosen and Flow
// Rate again, then "HE Data": the flow shows as typed and is what the
// exchanger holds.
TEST_F(HeatExchangerDlgTest, AFlowTypedBeforeTheKindSwitchesIsStored) {
    m_exchanger.FindStringVariable("SecFluidFlowInlet")->value = "FlowRate";
    m_dialogs.result = forms::kIdOk;
    QString shownAfterwards;
    EXPECT_EQ(Run(false,
                  [&](CHeatExchangerDlg& dialog) {
                      Child<QLineEdit>(dialog, kExchangerTitleEdit)->setText(QStringLiteral("Coil 1"));
                      Choose(dialog, kExchangerTypeList, "Coil");
                      QTest::mouseClick(Child<QRadioButton>(dialog, kFlowOption), Qt::LeftButton);
                      auto* flow = Child<QLineEdit>(dialog, kSecFlowEdit);
                      flow->setFocus();
                      flow->selectAll();
                      QTest::keyClicks(flow, QStringLiteral("3.5"));
                      Choose(dialog, kFlowKindList, "Face Velocity");
                      Choose(dialog, kFlowKindList, "Flow Rate");
                      shownAfterwards = flow->text();
                      Click(dialog, kHeDataButton);
                      return dialog.result();
                  }),
              forms::kIdOk);
    EXPECT_EQ(shownAfterwards.toStdString(), "3.5");
    const framework::CRealVariable& rate = *m_exchanger.FindRealVariable("SecFluidInletFlow");
    EXPECT_DOUBLE_EQ(rate.value, m_units.FromDisplay(3.5, rate.unitKind));
}

// "&Load HE" over files of every kind: each row's file is chosen by the
// scripted chooser; the questions are answered in order.
TEST_F(HeatExchangerDlgTest, LoadHeShowsTheLoadedExchangerOrChangesNothing) {
    CHeatExchanger saved("Loaded");
    saved.FindStringVariable("SecondaryFluid")->value = "Glycerol/Water";
    saved.FindIntegerVariable("OutletFlow")->value = 1;
    saved.FindRealVariable("SecFluidInletTemperature")->value = 283.15;
    ASSERT_EQ(framework::testing::SaveFileOf(saved, (fs::current_path() / "brine.exc").string()), 0);
    CHeatExchanger coil("Coil HE");
    coil.ChangeExchangerType(1);
    coil.FindStringVariable("CoilTubeMaterial")->value = "Zinc";
    ASSERT_EQ(framework::testing::SaveFileOf(coil, (fs::current_path() / "coil.exc").string()), 0);
    // Saved under a bare name, as the plate dialog's own chooser allows.
    CHeatExchanger plate("Plate HE");
    plate.ChangeExchangerType(4);
    ASSERT_EQ(framework::testing::SaveFileOf(plate, (fs::current_path() / "plateA").string()), 0);
    {
        std::ofstream legacy("old.exc", std::ios::binary);
        legacy << framework::testing::RecordBytes().text("Version 2.15").int32(0).str();
        std::ofstream damaged("damaged.exc", std::ios::binary);
        platform::ArchiveWriter writer;
        saved.SaveToArchive(writer);
        damaged << std::string(writer.bytes()).substr(0, writer.size() / 2);
    }
    // The load's message, then the file and the system's reason, or where
    // the content went wrong.
    const std::string missing = "Error Loading File.\n" + (fs::current_path() / "missing.exc").string() + ": " +
                                std::generic_category().message(ENOENT);
    const std::string damaged = "Error Loading File.\n" + (fs::current_path() / "damaged.exc").string() + ": ";
    struct Row {
        const char* chosen;  // relative to the test's folder
        std::vector<int> answers;
        std::vector<std::string> boxes;
        const char* title;  // shown afterwards; null: nothing loaded
        const char* tubeMaterial;
        const char* opened;  // the file read
    };
    const Row rows[] = {
        {"brine", {}, {}, "Loaded", "Copper", "brine.exc"},  // typed without its extension
        {"plateA", {}, {}, "Plate HE", "Copper", "plateA"},
        {"coil.exc", {framework::kIdYes}, {"Coil HE HE Tube"}, "Coil HE", "Zinc", "coil.exc"},
        {"coil.exc", {framework::kIdNo}, {"Coil HE HE Tube"}, "Coil HE", "Copper", "coil.exc"},
        {"missing.exc", {}, {missing}, nullptr, nullptr, nullptr},
        {"damaged.exc", {}, {damaged}, nullptr, nullptr, nullptr},
        {"old.exc", {}, {"The old versions of Heat Exchangers files cannot be loaded."}, nullptr, nullptr, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.chosen);
        appcore::LastFileFolder().clear();
        components::theMaterialList = DefaultMaterials();
        m_exchanger.CopyFrom(CHeatExchanger(""));
        ScriptedFileChooser chooser;
        chooser.answers = {QString::fromStdString((fs::current_path() / row.chosen).string())};
        ScriptedPresenter presenter;
        presenter.answers.assign(row.answers.begin(), row.answers.end());
        const std::string before = Record(m_exchanger);
        // What the dialog's exchanger holds after the load.
        std::string afterLoad;
        std::string name;
        std::string tubeMaterial;
        Run(false, [&](CHeatExchangerDlg& dialog) {
            Click(dialog, kLoadHeButton);
            const bool loaded = row.title != nullptr;
            EXPECT_EQ(Child<QPushButton>(dialog, kLoadHeButton)->isEnabled(), !loaded);
            EXPECT_EQ(Child<QPushButton>(dialog, kDefinitionOkButton)->isHidden(), !loaded);
            EXPECT_EQ(Child<QLineEdit>(dialog, kExchangerTitleEdit)->text().toStdString(), loaded ? row.title : "");
            afterLoad = Record(m_exchanger);
            name = m_exchanger.GetName();
            tubeMaterial = m_exchanger.FindStringVariable("CoilTubeMaterial")->value;
            Click(dialog, kDefinitionCancelButton);
            return dialog.result();
        });
        // Cancel leaves the new exchanger as it came, loaded or not.
        EXPECT_EQ(Record(m_exchanger), before);
        ASSERT_EQ(chooser.titles.size(), 1u);
        EXPECT_EQ(chooser.titles[0], QStringLiteral("Open file ..."));
        EXPECT_EQ(chooser.filters[0], QStringLiteral("Exchanger Definition (*.exc);;All files (*)"));
        EXPECT_EQ(chooser.folders[0], QString::fromStdString(fs::current_path().string()));
        ASSERT_EQ(presenter.boxes.size(), row.boxes.size());
        for (std::size_t i = 0; i < row.boxes.size(); ++i)
            EXPECT_NE(presenter.boxes[i].text.find(row.boxes[i]), std::string::npos) << presenter.boxes[i].text;
        if (row.title == nullptr) {
            EXPECT_EQ(afterLoad, before);
            continue;
        }
        EXPECT_EQ(appcore::LastFileFolder(), (fs::current_path() / row.opened).string());
        EXPECT_EQ(name, row.title);
        EXPECT_EQ(tubeMaterial, row.tubeMaterial);
        EXPECT_EQ(components::theMaterialList->Contains("Zinc"), std::string(row.tubeMaterial) == "Zinc");
    }
    // After a file of another kind: its folder, not the file.
    appcore::LastFileFolder() = (fs::current_path() / "studies" / "cycleA.rcf").string();
    ScriptedFileChooser chooser;
    chooser.answers = {QString()};
    Run(false, [](CHeatExchangerDlg& dialog) {
        Click(dialog, kLoadHeButton);
        Click(dialog, kDefinitionCancelButton);
        return dialog.result();
    });
    ASSERT_EQ(chooser.folders.size(), 1u);
    EXPECT_EQ(chooser.folders[0].toStdString(), (fs::current_path() / "studies").string());
    appcore::LastFileFolder().clear();
}

TEST_F(HeatExchangerDlgTest, ALoadedExchangerIsShownAndIsWhatACancelledTypeDialogReturnsTo) {
    CHeatExchanger saved("Loaded");
    saved.FindStringVariable("SecondaryFluid")->value = "Glycerol/Water";
    saved.FindIntegerVariable("OutletFlow")->value = 1;
    saved.FindIntegerVariable("Type")->value = 1;
    saved.FindRealVariable("SecFluidInletTemperature")->value = 283.15;
    saved.FindRealVariable("CTTemperature")->value = 263.15;  // an evaporator's, below the inlet
    const std::string path = (fs::current_path() / "brine.exc").string();
    ASSERT_EQ(framework::testing::SaveFileOf(saved, path), 0);
    ScriptedFileChooser chooser;
    chooser.answers = {QString::fromStdString(path)};
    std::string loaded;
    m_dialogs.edit = [](CHeatExchanger& exchanger) { exchanger.SetName("Changed by the type dialog"); };
    EXPECT_EQ(Run(false,
                  [&](CHeatExchangerDlg& dialog) {
                      Click(dialog, kLoadHeButton);
                      loaded = Record(dialog.Logic().Exchanger());
                      EXPECT_EQ(Child<QComboBox>(dialog, kSecondaryFluidList)->currentText(),
                                QStringLiteral("Glycerol/Water"));
                      EXPECT_TRUE(Child<QPushButton>(dialog, kFluidDataButton)->isEnabled());
                      EXPECT_TRUE(Child<QRadioButton>(dialog, kFlowOption)->isChecked());
                      EXPECT_EQ(Child<QLineEdit>(dialog, kSecInletTemperatureEdit)->text(),
                                QStringLiteral("10.00"));
                      EXPECT_TRUE(Child<QWidget>(dialog, kHumidityEdit)->isHidden());
                      Click(dialog, kHeDataButton);  // the recorded type dialog cancels
                      EXPECT_EQ(Record(dialog.Logic().Exchanger()), loaded);
                      Click(dialog, kDefinitionOkButton);
                      return dialog.result();
                  }),
              forms::kIdOk);
    EXPECT_EQ(m_exchanger.GetName(), "Loaded");
    EXPECT_EQ(m_exchanger.FindIntegerVariable("Type")->value, 1);  // the flow given keeps the role
    EXPECT_EQ(m_dialogs.calls.size(), 1u);
}

TEST_F(HeatExchangerDlgTest, AWarningOfTheLoadIsShownAndTheDataTaken) {
    // An exchanger whose loader reads the file and then warns.
    class WarningExchanger : public CHeatExchanger {
    public:
        using CHeatExchanger::CHeatExchanger;
        void LoadFromArchive(platform::ArchiveReader& ar) override {
            CHeatExchanger::LoadFromArchive(ar);
            throw framework::CCalyxException("A part of the file was not read.", framework::kCodeWarning);
        }
    };
    CHeatExchanger saved("Loaded");
    const std::string path = (fs::current_path() / "warned.exc").string();
    ASSERT_EQ(framework::testing::SaveFileOf(saved, path), 0);
    WarningExchanger exchanger("");
    ScriptedFileChooser chooser;
    chooser.answers = {QString::fromStdString(path)};
    ScriptedPresenter presenter;
    CHeatExchangerDlg dialog(m_dialogs);
    dialog.OpenDefine(&exchanger, m_list, false, m_sizes);
    dialog.show();
    Click(dialog, kLoadHeButton);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "A part of the file was not read.");
    EXPECT_EQ(Child<QLineEdit>(dialog, kExchangerTitleEdit)->text(), QStringLiteral("Loaded"));
    EXPECT_FALSE(Child<QPushButton>(dialog, kLoadHeButton)->isEnabled());
}

TEST_F(HeatExchangerDlgTest, DeleteRemovesTheListedExchangerAndEndsWithOne) {
    ScriptedPresenter presenter;
    presenter.answers = {framework::kIdYes, framework::kIdYes};
    EXPECT_EQ(Run(true,
                  [](CHeatExchangerDlg& dialog) {
                      Click(dialog, kDeleteExchangerButton);
                      return dialog.result();
                  }),
              forms::kIdOk);
    EXPECT_FALSE(m_list.Contains("Condenser 1"));
    EXPECT_EQ(presenter.boxes.size(), 2u);  // the question and the last condenser's
}

// The program's own dialogs, opened through its factory.
TEST_F(HeatExchangerDlgTest, TheProgramOpensTheConstantTemperatureDialog) {
    m_runner.steps.push_back([](QDialog& typeDialog) {
        EXPECT_EQ(typeDialog.objectName(), QStringLiteral("CConstantTempDlg"));
        QTest::mouseClick(Child<QPushButton>(typeDialog, forms::kIdOk), Qt::LeftButton);
        return typeDialog.result();
    });
    EXPECT_EQ(Run(
                  false,
                  [](CHeatExchangerDlg& dialog) {
                      Child<QLineEdit>(dialog, kExchangerTitleEdit)->setText(QStringLiteral("Condenser 2"));
                      Click(dialog, kHeDataButton);
                      return dialog.result();
                  },
                  &ProgramExchangerDialogFactory()),
              forms::kIdOk);
    EXPECT_EQ(m_runner.ran,
              (std::vector<QString>{QStringLiteral("CHeatExchangerDlg"), QStringLiteral("CConstantTempDlg")}));
    EXPECT_EQ(m_exchanger.GetName(), "Condenser 2");
}

TEST_F(HeatExchangerDlgTest, TheProgramOpensTheMicroChannelAndRoundTubeDialogs) {
    m_runner.steps.push_back([](QDialog&) { return forms::kIdCancel; });
    m_runner.steps.push_back([](QDialog&) { return forms::kIdCancel; });
    m_exchanger.ChangeExchangerType(3);
    EXPECT_EQ(ProgramExchangerDialogFactory().Corvex(m_exchanger, 0, nullptr, nullptr, false), forms::kIdCancel);
    CHeatExchanger coil("Coil 1");
    coil.ChangeExchangerType(5);
    EXPECT_EQ(ProgramExchangerDialogFactory().CoilDrv(coil, 0, nullptr, nullptr, false), forms::kIdCancel);
    EXPECT_EQ(m_runner.ran,
              (std::vector<QString>{QStringLiteral("CCorvexExchangerDlg"), QStringLiteral("CCoilDravelDlg")}));
}

// With the spline library beside it, "Total Area" opens the total-area
// dialog; its Cancel leaves the definition dialog open.
TEST_F(HeatExchangerDlgTest, TheProgramOpensTheTotalAreaDialog) {
    fs::create_symlink(fs::path(CALYX_DATA_DIR) / "bin" / "libnumcore.so", fs::current_path() / "libnumcore.so");
    m_runner.steps.push_back([](QDialog& typeDialog) {
        EXPECT_EQ(typeDialog.objectName(), QStringLiteral("CTotAreaExchangerDlg"));
        QTest::mouseClick(Child<QPushButton>(typeDialog, forms::kIdCancel), Qt::LeftButton);
        return typeDialog.result();
    });
    EXPECT_EQ(Run(
                  false,
                  [](CHeatExchangerDlg& dialog) {
                      Child<QLineEdit>(dialog, kExchangerTitleEdit)->setText(QStringLiteral("Condenser 2"));
                      Choose(dialog, kExchangerTypeList, "Total Area");
                      Click(dialog, kHeDataButton);
                      EXPECT_TRUE(dialog.isVisible());
                      return forms::kIdCancel;
                  },
                  &ProgramExchangerDialogFactory()),
              forms::kIdCancel);
    EXPECT_EQ(m_runner.ran,
              (std::vector<QString>{QStringLiteral("CHeatExchangerDlg"), QStringLiteral("CTotAreaExchangerDlg")}));
}

// The plate dialog and the brine's dialog are the program's own.
TEST_F(HeatExchangerDlgTest, TheProgramOpensThePlateAndSecondaryFluidDialogs) {
    m_runner.steps.push_back([](QDialog&) { return forms::kIdCancel; });
    m_runner.steps.push_back([](QDialog&) { return forms::kIdCancel; });
    m_exchanger.ChangeExchangerType(4);
    EXPECT_EQ(ProgramExchangerDialogFactory().Plates(m_exchanger, 0, nullptr, nullptr, false), forms::kIdCancel);
    double concentration = 20, freezing = -5;
    int given = 1;
    EXPECT_EQ(
        ProgramExchangerDialogFactory().FluidData(*m_exchanger.secondaryFluids[1], concentration, freezing, given),
        forms::kIdCancel);
    EXPECT_EQ(given, 1);
    EXPECT_EQ(m_runner.ran,
              (std::vector<QString>{QStringLiteral("CPlatesDialog"), QStringLiteral("CSecondaryFluidDlg")}));
}

}  // namespace
}  // namespace exchangers

// The theoretical-cycle window driven through its controls, over the staged
// refrigerant database in the International system: what a new window shows,
// the catalogue's rating conditions, the parametric locks and the question
// about dropped parameters, the checks before Calculate, a parametric study
// solved by the staged solver, and documents opened with their locks and
// results.
#include "studies/ui/theoretical_cycle_dlg.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "appcore/command_ids.h"
#include "appcore/last_file_folder.h"
#include "desktop/controls/variable_edit.h"
#include "desktop/shell/calyx_app.h"
#include "desktop/shell/child_frame.h"
#include "desktop/shell/document.h"
#include "desktop/shell/main_frame.h"
#include "desktop/shell/testing/shell_fixture.h"
#include "desktop/ui/qt_text.h"
#include "desktop/ui/testing/child_by_id.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "desktop/ui/testing/waits.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/result_table.h"
#include "framework/results_set.h"
#include "framework/testing/file_writes.h"
#include "results/ui/results_doc.h"
#include "results/ui/testing/fake_opener.h"
#include "studies/theoretical_cycle.h"
#include "studies/theoretical_cycle_form.h"
#include "studies/ui/execution_dlg.h"
#include "studies/ui/testing/list_entry.h"
#include "studies/ui/testing/solver_folder.h"

namespace studies {
namespace {

using namespace studies::theoretical_cycle_form;

namespace cmd = appcore::cmd;
using results::testing::SetTakingView;

namespace fs = std::filesystem;
using ui::testing::ScriptedDialogRunner;
using ui::testing::ScriptedFileChooser;
using ui::testing::ScriptedPresenter;

constexpr int kDialogWaitMs = 30000;

// "°C" in the program's code page.
const std::string kCelsius =
    "\xB0"
    "C";

using ui::testing::Child;

template <typename T>
T* Child(const QWidget& parent, const char* name) {
    T* widget = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

class TheoreticalViewTest : public ::testing::Test {
protected:
    TheoreticalViewTest()
        : m_context({.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits())}) {
        m_document.SetTitle("Theo1");
        m_opener.Add(
            "Working Results", [] { return std::make_unique<results::CResultsDoc>(); },
            [](shell::CDocument& document) { return new SetTakingView(document); });
        appcore::LastFileFolder().clear();
        m_view = std::make_unique<CTheoreticalCycleDlg>(m_document, fluids::testing::StagedRefrigerants());
    }

    std::string Text(int id) const { return m_view->Form().Text(id); }
    bool Enabled(int id) const { return Child<QWidget>(*m_view, id)->isEnabled(); }
    bool Checked(int id) const { return Child<QAbstractButton>(*m_view, id)->isChecked(); }
    void Click(int id) { QTest::mouseClick(Child<QAbstractButton>(*m_view, id), Qt::LeftButton); }
    void Type(int id, const char* text) {
        auto* edit = Child<QLineEdit>(*m_view, id);
        edit->clear();
        QTest::keyClicks(edit, QString::fromLatin1(text));
    }
    void Select(int list, const char* entry) { testing::ChooseDropped(*Child<QComboBox>(*m_view, list), entry); }
    framework::CRealVariable& Real(const char* key) { return *m_view->Study().FindRealVariable(key); }
    // Which of the ids are enabled.
    std::vector<int> EnabledOf(std::initializer_list<int> ids) const {
        std::vector<int> on;
        for (int id : ids)
            if (Enabled(id))
                on.push_back(id);
        return on;
    }

    framework::ScopedContext m_context;
    ScriptedPresenter m_presenter;
    ScriptedDialogRunner m_dialogs;
    results::testing::FakeOpener m_opener;
    shell::CCalyxDoc m_document;
    std::unique_ptr<CTheoreticalCycleDlg> m_view;
};

TEST_F(TheoreticalViewTest, NewWindowShowsTheDefaultStudy) {
    // Captions of the form.
    const std::map<int, std::string> captions = {
        {1212, "Enable Parametric Studies"},
        {1264, "&Info"},
        {1020, "Fixed Temperature"},
        {1041, "Additional Superheat (from evap. outlet)"},
        {1161, "Fixed Temperature"},
        {1162, "Fixed Superheat (from dew point)"},
        {1046, "Fixed Temperature"},
        {1824, "Subcooling (from bubble point)"},
        {2082, "Cooling Capacity:"},
        {2083, "Heating Capacity:"},
        {1470, "Swept Volume:"},
        {1888, "Compressor Catalogue Data:"},
    };
    for (const auto& [id, caption] : captions)
        EXPECT_EQ(ui::toCp1252(Child<QAbstractButton>(*m_view, id)->text()), caption) << id;
    const std::map<int, std::string> labels = {
        {2090, "Swept Volume:"},      {1025, "Refrigerant:"},        {1315, "Conditions:"},
        {1894, "Evaporation Temp.:"}, {1305, "Condensation Temp.:"}, {1307, "Subcooling:"},
        {1309, "Superheat:"},         {1311, "Ref. Capacity:"},      {1313, "Power Input:"},
    };
    for (const auto& [id, text] : labels)
        EXPECT_EQ(Text(id), text) << id;

    // The defaults in the shipped International system: heat flows in kW
    // with three decimals, power in W with one, fractions without a unit
    // label and with three decimals.
    struct Row {
        int edit;
        const char* text;
        int unitLabel;
        std::string unit;
        bool enabled;
    };
    const Row rows[] = {
        {1035, "50.00", 1000, kCelsius, true},
        {1846, "0.00", 1001, "K", true},
        {1028, "0.00", 1002, kCelsius, true},
        {1850, "0.00", 1006, "K", true},
        {1069, "5.00", 1009, kCelsius, false},
        {1047, "0.00", 1011, "K", true},
        {1829, "0.00", 1013, kCelsius, false},
        {1160, "5.00", 1016, "K", true},
        {1077, "50.00", 1018, kCelsius, false},
        {1834, "0.00", 1022, "K", true},
        {2084, "10.000", 2087, "kW", true},
        {2085, "10.000", 2088, "kW", false},
        {2086, "10.000", 2089, "m\xB3/h", false},
        {2091, "10.000", 2092, "m\xB3/h", false},
        // "ARI HT": 280.37 K, 327.5944 K, 8.333333 K and 11.11111 K.
        {1896, "7.22", 1304, kCelsius, false},
        {1746, "54.44", 1306, kCelsius, false},
        {1335, "8.33", 1308, "K", false},
        {1769, "11.11", 1310, "K", false},
        {1336, "2.500", 1312, "kW", false},
        {1757, "800.0", 1314, "W", false},
        {1884, "90.0", 1892, "%", true},
        {1297, "80.0", 1300, "%", true},
        {1902, "5.0", 1320, "%", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.edit);
        EXPECT_EQ(Text(row.edit), row.text);
        EXPECT_EQ(Text(row.unitLabel), row.unit);
        EXPECT_EQ(Enabled(row.edit), row.enabled);
    }
    EXPECT_EQ(Text(kRefrigerantList), "R22");
    EXPECT_EQ(Text(kConditionsList), "ARI HT");
    EXPECT_EQ(Child<QComboBox>(*m_view, kConditionsList)->itemText(0), QStringLiteral("User Defined"));
    EXPECT_FALSE(Enabled(kCatalogueRefrigerantList));
    EXPECT_FALSE(Enabled(kConditionsList));
    for (int id : {1041, 1162, 1824, 2082})
        EXPECT_TRUE(Checked(id)) << id;
    for (int id : {1212, 1020, 1161, 1046, 2083, 1470, 1888})
        EXPECT_FALSE(Checked(id)) << id;

    // Commands: Parametric Studies and Last Results off, the rest on.
    for (int id : {appcore::cmd::kParametricStudies, appcore::cmd::kToolParametricStudies,
                   appcore::cmd::kLastResults, appcore::cmd::kToolLastResults})
        EXPECT_FALSE(m_view->isEnabled(id)) << id;
    for (int id : {appcore::cmd::kCalculate, appcore::cmd::kToolCalculate, appcore::cmd::kOpen,
                   appcore::cmd::kToolOpen, appcore::cmd::kSave, appcore::cmd::kToolSave, appcore::cmd::kSaveAs,
                   appcore::cmd::kDefaultValues, appcore::cmd::kToolDefaultValues, appcore::cmd::kToolClose})
        EXPECT_TRUE(m_view->isEnabled(id)) << id;
    EXPECT_EQ(m_view->sizeHint(), QSize(520, 588));
}

TEST_F(TheoreticalViewTest, OptionButtonsAndRatingConditions) {
    // Each option enables its edit and disables its partner.
    Click(1020);
    Click(1161);
    Click(1046);
    EXPECT_EQ(EnabledOf({1069, 1047, 1829, 1160, 1077, 1834}), (std::vector<int>{1069, 1829, 1077}));
    EXPECT_FALSE(Checked(1041));
    Click(2083);
    EXPECT_EQ(EnabledOf({2084, 2085, 2086, 1297, 1884}), (std::vector<int>{2085, 1297, 1884}));
    EXPECT_FALSE(Checked(2082));

    // Catalogue data with "ARI MT": its values in the four rating edits,
    // which cannot be typed (266.4833 K, 322.03889 K, 0 K, 11.11111 K).
    Click(1888);
    EXPECT_EQ(EnabledOf({2084, 2085, 2086, 1297, 1884, 1023, 1316, 2091, 1336, 1757}),
              (std::vector<int>{1023, 1316, 2091, 1336, 1757}));
    Select(kConditionsList, "ARI MT");
    EXPECT_EQ(EnabledOf({1896, 1746, 1335, 1769}), std::vector<int>{});
    EXPECT_EQ(Text(1896), "-6.67");
    EXPECT_EQ(Text(1746), "48.89");
    EXPECT_EQ(Text(1335), "0.00");
    EXPECT_EQ(Text(1769), "11.11");
    // "User Defined": typed; it shows what was typed under it, the study's
    // own values until then (280.37 K, 327.5944 K).
    Select(kConditionsList, "User Defined");
    EXPECT_EQ(EnabledOf({1896, 1746, 1335, 1769}), (std::vector<int>{1896, 1746, 1335, 1769}));
    EXPECT_EQ(Text(1896), "7.22");
    EXPECT_EQ(Text(1746), "54.44");

    // Stored with the controls, disabled edits too; options as chosen.
    Type(1896, "-5");
    Child<QLineEdit>(*m_view, 1028)->setText(QStringLiteral("2"));
    ASSERT_FALSE(Enabled(2084));
    Child<QLineEdit>(*m_view, 2084)->setText(QStringLiteral("12"));
    m_view->Logic().StoreControlsInCycle();
    CTheoreticalCycle& study = m_view->Study();
    EXPECT_NEAR(Real("TheoCycCompEvapTemp").value, 268.15, 1e-9);
    EXPECT_NEAR(Real("TheoCycEvapTemp").value, 275.15, 1e-9);
    // Left as "User Defined" showed it: the study's own 327.5944 K.
    EXPECT_NEAR(Real("TheoCycCompCondTemp").value, 327.5944, 1e-9);
    EXPECT_NEAR(Real("TheoCoolingCapacity").value, 12000.0, 1e-9);
    EXPECT_EQ(study.FindStringVariable("TheoCycCompCond")->value, "User Defined");
    EXPECT_EQ(study.FindIntegerVariable("TheoCycCompDeff")->value, 3);
    EXPECT_EQ(study.FindIntegerVariable("TheoCycCompInlet")->value, 0);
    EXPECT_EQ(study.FindIntegerVariable("TheoCycEvapOutlet")->value, 0);
    EXPECT_EQ(study.FindIntegerVariable("TheoCycExpValve")->value, 0);

    // Back to a capacity: the catalogue controls go off again.
    Click(1470);
    EXPECT_EQ(EnabledOf({1896, 1316, 2086, 1297}), (std::vector<int>{2086, 1297}));
}

TEST_F(TheoreticalViewTest, ParametricBoxLocksVariedInputs) {
    framework::CRealVariable& condensing = Real("TheoCycCondTemp");
    condensing.varied = true;
    condensing.caseValues = {313.15, 323.15};
    Click(kParametricBox);
    EXPECT_TRUE(m_presenter.boxes.empty());
    EXPECT_FALSE(Enabled(1035));
    EXPECT_TRUE(Enabled(1028));
    EXPECT_TRUE(m_view->isEnabled(appcore::cmd::kParametricStudies));
    EXPECT_EQ(m_view->Study().FindIntegerVariable("TheoCycParametrics")->value, 1);
    // A capacity option locks again after its rule.
    Click(2083);
    EXPECT_FALSE(Enabled(1035));
    Click(kParametricBox);
    EXPECT_TRUE(Enabled(1035));
    EXPECT_FALSE(m_view->isEnabled(appcore::cmd::kToolParametricStudies));
}

TEST_F(TheoreticalViewTest, DroppedParametersAreConfirmed) {
    // A varied fixed inlet temperature while the additional superheat is
    // chosen: checking the box asks whether to drop it.
    m_view->Study().SetCaseCount(3);
    framework::CRealVariable& inlet = Real("TheoCycCompInletFixTemp");
    inlet.varied = true;
    inlet.caseValues = {280.0, 285.0, 290.0};
    const std::string question =
        "The following parameters are not valid with the new configuration.\n If you continue, these parameters "
        "will be deleted:\n\n- Compressor Inlet Fixed Temperature\n\nDo you want to continue?";

    m_presenter.answers = {framework::kIdNo};
    Click(kParametricBox);
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].kind, ScriptedPresenter::Kind::questionWithIcon);
    EXPECT_EQ(m_presenter.boxes[0].text, question);
    EXPECT_FALSE(Checked(kParametricBox));
    EXPECT_TRUE(inlet.varied);
    EXPECT_TRUE(Enabled(1020));
    EXPECT_FALSE(m_document.IsModified()) << "No leaves the study as it was";

    m_presenter.answers = {framework::kIdYes};
    Click(kParametricBox);
    ASSERT_EQ(m_presenter.boxes.size(), 2u);
    EXPECT_EQ(m_presenter.boxes[1].text, question);
    EXPECT_TRUE(Checked(kParametricBox));
    EXPECT_FALSE(inlet.varied);
    EXPECT_EQ(inlet.caseValues, std::vector<double>(3, inlet.value));
    EXPECT_TRUE(m_document.IsModified());
    // Nothing varied is left to lock.
    EXPECT_TRUE(Enabled(1020));
    EXPECT_TRUE(Enabled(1041));
}

using testing::ChooseDropped;

// Only a choice that leaves the study different marks it, so that closing
// asks: a click on the option already checked, or choosing again the
// refrigerant already chosen, marks nothing.
TEST_F(TheoreticalViewTest, OnlyAChangedChoiceMarksTheStudy) {
    struct Row {
        const char* name;
        std::function<void(CTheoreticalCycleDlg&)> act;
        bool marked;
    };
    const auto click = [](int id) {
        return
            [id](CTheoreticalCycleDlg& view) { QTest::mouseClick(Child<QRadioButton>(view, id), Qt::LeftButton); };
    };
    const auto choose = [](const char* entry) {
        return [entry](CTheoreticalCycleDlg& view) {
            ChooseDropped(*Child<QComboBox>(view, kRefrigerantList), entry);
        };
    };
    const Row rows[] = {
        {"the checked superheat option clicked", click(kInletAdditionalSuperheatOption), false},
        {"the other inlet option clicked", click(kInletFixedTemperatureOption), true},
        {"the chosen refrigerant chosen again", choose("R22"), false},
        {"another refrigerant chosen", choose("R410A"), true},
        {"the next refrigerant with the Down key",
         [](CTheoreticalCycleDlg& view) {
             QTest::keyClick(Child<QComboBox>(view, kRefrigerantList), Qt::Key_Down);
         },
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        shell::CCalyxDoc document;
        CTheoreticalCycleDlg view(document, fluids::testing::StagedRefrigerants());
        view.show();
        ASSERT_TRUE(Child<QRadioButton>(view, kInletAdditionalSuperheatOption)->isChecked());
        ASSERT_EQ(view.Form().Text(kRefrigerantList), "R22");
        row.act(view);
        EXPECT_TRUE(Child<QRadioButton>(view, kInletAdditionalSuperheatOption)->isChecked() !=
                    Child<QRadioButton>(view, kInletFixedTemperatureOption)->isChecked());
        EXPECT_EQ(document.IsModified(), row.marked);
    }
}

TEST_F(TheoreticalViewTest, FailedCheckFocusesItsEditAndRunsNothing) {
    ASSERT_TRUE(ui::testing::ShowActive(*m_view));
    struct Row {
        const char* what;
        int edit;
        const char* text;
        std::string message;
        int focus;
    };
    const Row rows[] = {
        {"evaporation at the condensation temperature", 1028, "50",
         "Evaporation Temperature should be less than "
         "Condensation Temperature.",
         1028},
        {"compressor efficiency out of range", 1297, "1.5", "", 1297},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        m_presenter.boxes.clear();
        const std::string before = Text(row.edit);
        Type(row.edit, row.text);
        m_view->execute(appcore::cmd::kCalculate);
        ASSERT_EQ(m_presenter.boxes.size(), 1u);
        EXPECT_EQ(m_presenter.boxes[0].kind, ScriptedPresenter::Kind::error);
        if (!row.message.empty()) {
            EXPECT_EQ(m_presenter.boxes[0].text, row.message);
        }
        auto* edit = Child<QLineEdit>(*m_view, row.focus);
        EXPECT_TRUE(edit->hasFocus());
        EXPECT_EQ(edit->selectedText(), edit->text());
        // Nothing stored, nothing run.
        EXPECT_FALSE(fs::exists(CTheoreticalCycle::kInputFileName));
        Child<QLineEdit>(*m_view, row.edit)->setText(ui::toQString(before));
    }
}

TEST_F(TheoreticalViewTest, SoftLimitWarningsAreAskedInTurn) {
    ASSERT_TRUE(ui::testing::ShowActive(*m_view));
    // Soft limits below the hard ones, so that the defaults warn twice.
    static_cast<framework::CLimitedRealVariable&>(Real("TheoCycCompVolEff")).SetSoftMaximum(0.85);
    static_cast<framework::CLimitedRealVariable&>(Real("TheoCycCompEff")).SetSoftMaximum(0.75);
    // Yes to the first, No to the second: the second's edit takes the focus
    // and nothing runs.
    m_presenter.answers = {framework::kIdYes, framework::kIdNo};
    m_view->execute(appcore::cmd::kToolCalculate);
    ASSERT_EQ(m_presenter.boxes.size(), 2u);
    EXPECT_EQ(m_presenter.boxes[0].kind, ScriptedPresenter::Kind::question);
    EXPECT_NE(m_presenter.boxes[0].text.find("should be lower than"), std::string::npos)
        << m_presenter.boxes[0].text;
    EXPECT_NE(m_presenter.boxes[0].text, m_presenter.boxes[1].text);
    EXPECT_TRUE(Child<QLineEdit>(*m_view, 1297)->hasFocus());
    EXPECT_FALSE(fs::exists(CTheoreticalCycle::kInputFileName));
}

TEST_F(TheoreticalViewTest, ParametricStudyThenCalculateWithTheSolver) {
    testing::SolverFolder folder;
    folder.LinkStagedSolver();
    Click(kParametricBox);
    ASSERT_TRUE(m_view->isEnabled(appcore::cmd::kToolParametricStudies));

    // Three cases of the evaporation temperature from -10 to 10 °C.
    m_dialogs.steps.push_back([](QDialog& shown) {
        EXPECT_EQ(shown.windowTitle(), QStringLiteral("Parametric Studies"));
        Child<QPushButton>(shown, 1151)->click();
        Child<QPushButton>(shown, 1151)->click();
        auto* list = Child<QListWidget>(shown, 2081);
        const auto items = list->findItems(QStringLiteral("Evaporation Temperature"), Qt::MatchExactly);
        EXPECT_EQ(items.size(), 1);
        if (items.isEmpty())
            return int(QDialog::Rejected);
        items[0]->setSelected(true);
        Child<QCheckBox>(shown, 1872)->click();
        auto* initial = Child<QLineEdit>(shown, 1030);
        auto* final = Child<QLineEdit>(shown, 1037);
        initial->clear();
        QTest::keyClicks(initial, QStringLiteral("-10"));
        final->clear();
        QTest::keyClicks(final, QStringLiteral("10"));
        Child<QPushButton>(shown, 1177)->click();
        Child<QPushButton>(shown, 1)->click();
        return shown.result();
    });
    m_view->execute(appcore::cmd::kToolParametricStudies);
    ASSERT_TRUE(m_dialogs.steps.empty());
    EXPECT_TRUE(Real("TheoCycEvapTemp").varied);
    EXPECT_FALSE(Enabled(1028));
    EXPECT_TRUE(Enabled(1035));

    // The execution dialog: waits for the end of the run, then View.
    QString solved;
    m_dialogs.steps.push_back([&solved](QDialog& shown) {
        auto& dialog = static_cast<CExecutionDlg&>(shown);
        dialog.Runner().SetPollPeriod(20);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return dialog.Runner().State() != ExecutionState::Running && !dialog.Runner().ProcessRunning(); },
            kDialogWaitMs));
        QTest::qWait(1);
        solved = Child<QLineEdit>(dialog, 1495)->text();
        Child<QPushButton>(dialog, 1)->click();
        return dialog.result();
    });
    m_view->execute(appcore::cmd::kCalculate);
    EXPECT_TRUE(m_presenter.boxes.empty());
    EXPECT_EQ(solved, QStringLiteral("3"));
    ASSERT_EQ(m_opener.frames.size(), 1u);
    EXPECT_EQ(m_opener.frames[0]->GetDocument().GetTitle(), "Results - Theo1");
    auto* results = dynamic_cast<SetTakingView*>(m_opener.frames[0]->GetView());
    ASSERT_NE(results, nullptr);
    ASSERT_NE(results->set, nullptr);
    EXPECT_EQ(results->set->GetCaseCount(), 3);
    const framework::CDetailedResultTable* inputs = results->set->GetInputsTable();
    ASSERT_NE(inputs, nullptr);
    ASSERT_EQ(inputs->GetColumnCount(), 1);
    EXPECT_EQ(inputs->GetColumns()[0].variable->GetLabel(), "Evaporation Temperature (*)");
    EXPECT_TRUE(m_view->isEnabled(appcore::cmd::kLastResults));
}

TEST_F(TheoreticalViewTest, OpenedStudiesBringTheirLocksAndResults) {
    testing::SolverFolder folder;
    // One study saved with parametric studies on, a varied condensation
    // temperature and results; one saved with them off but the flag kept.
    const fs::path locked = folder.Bin() / "locked.tcf";
    const fs::path released = folder.Bin() / "released.tcf";
    {
        CTheoreticalCycle study;
        study.FindIntegerVariable("TheoCycParametrics")->value = 1;
        study.FindStringVariable("TheoCycCompCond")->value = "User Defined";
        auto* condensing = study.FindRealVariable("TheoCycCondTemp");
        condensing->varied = true;
        condensing->caseValues = {313.15, 323.15};
        auto results = std::make_unique<framework::CResultsSet>();
        results->SetName("TheoreticalCycle");
        study.SetResults(std::move(results));
        ASSERT_EQ(framework::testing::SaveFileOf(study, locked.string()), 0);
        // From another installation: a refrigerant and a rating condition
        // this one lacks.
        study.FindIntegerVariable("TheoCycParametrics")->value = 0;
        study.SetResults(nullptr);
        study.FindStringVariable("TheoCycRef")->value = "R999";
        study.FindIntegerVariable("TheoCycCompDeff")->value = 3;
        study.FindStringVariable("TheoCycCompCond")->value = "Old Condition";
        study.FindRealVariable("TheoCycCompEvapTemp")->value = 270.15;
        ASSERT_EQ(framework::testing::SaveFileOf(study, released.string()), 0);
    }
    ScriptedFileChooser chooser;
    chooser.answers = {QString::fromStdString(locked.string()), QString::fromStdString(released.string())};

    m_view->execute(appcore::cmd::kOpen);
    EXPECT_TRUE(Checked(kParametricBox));
    EXPECT_FALSE(Enabled(1035));
    EXPECT_TRUE(Enabled(1028));
    EXPECT_EQ(m_document.GetTitle(), folder.Bin().string() + "/locked.tcf");
    // A user-defined rating condition is typed only with catalogue data.
    EXPECT_EQ(Text(kConditionsList), "User Defined");
    EXPECT_FALSE(Enabled(1896));
    EXPECT_TRUE(m_view->isEnabled(appcore::cmd::kParametricStudies));
    ASSERT_TRUE(m_view->isEnabled(appcore::cmd::kToolLastResults));
    m_view->execute(appcore::cmd::kToolLastResults);
    ASSERT_EQ(m_opener.frames.size(), 1u);
    EXPECT_EQ(m_opener.frames[0]->GetDocument().GetTitle(), "Results - " + m_document.GetTitle());

    m_view->execute(appcore::cmd::kToolOpen);
    EXPECT_FALSE(Checked(kParametricBox));
    EXPECT_TRUE(Enabled(1035));
    EXPECT_FALSE(m_view->isEnabled(appcore::cmd::kLastResults));
    EXPECT_FALSE(m_view->isEnabled(appcore::cmd::kParametricStudies));
    EXPECT_TRUE(m_presenter.boxes.empty());
    // The unknown condition is typed as user defined, its values kept.
    EXPECT_EQ(Text(kConditionsList), "User Defined");
    EXPECT_TRUE(Enabled(1896));
    EXPECT_EQ(Text(1896), "-3.00");
    // The unknown refrigerant: no entry, the checks stop at the list, and
    // storing the form keeps the stored name.
    EXPECT_EQ(Text(kRefrigerantList), "");
    m_view->execute(appcore::cmd::kCalculate);
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].text, "Selected Refrigerant is not available. Select another one, please.");
    EXPECT_FALSE(fs::exists(CTheoreticalCycle::kInputFileName));
    m_view->Logic().StoreControlsInCycle();
    EXPECT_EQ(m_view->Study().FindStringVariable("TheoCycRef")->value, "R999");
    EXPECT_EQ(m_view->Study().FindStringVariable("TheoCycCompCond")->value, "User Defined");
}

// A theoretical-cycle window in its frame over a new document titled
// `title`; the frame is kept when it closes, so a test can look at it after.
struct FramedTheoreticalWindow {
    explicit FramedTheoreticalWindow(const char* title) : FramedTheoreticalWindow(NewDocument(title)) {}

    shell::CDocument& doc;
    CTheoreticalCycleDlg* view;
    shell::CChildFrame frame;

private:
    explicit FramedTheoreticalWindow(std::unique_ptr<shell::CCalyxDoc> document)
        : doc(*document),
          view(new CTheoreticalCycleDlg(doc, fluids::testing::StagedRefrigerants())),
          frame(std::move(document), view, "Calyx") {
        frame.setAttribute(Qt::WA_DeleteOnClose, false);
        frame.show();
    }
    static std::unique_ptr<shell::CCalyxDoc> NewDocument(const char* title) {
        auto document = std::make_unique<shell::CCalyxDoc>();
        document->SetTitle(title);
        return document;
    }
};

TEST_F(TheoreticalViewTest, DocumentCommandsGoThroughTheFrame) {
    testing::SolverFolder folder;
    FramedTheoreticalWindow window("Theoretical2");
    CTheoreticalCycleDlg* view = window.view;
    shell::CChildFrame& frame = window.frame;

    // Save As retitles the window.
    const std::string path = folder.Bin().string() + "/cycle.tcf";
    ScriptedFileChooser chooser;
    chooser.answers = {QString::fromStdString(path)};
    view->execute(appcore::cmd::kSaveAs);
    EXPECT_EQ(frame.windowTitle(), QString::fromStdString(path));
    EXPECT_TRUE(fs::exists(path));

    // Default Values, answered Yes: a new study on the form, the box
    // unchecked, the title kept; the edits are bound to the new study.
    view->findChild<QLineEdit*>(QStringLiteral("c1035"))->setText(QStringLiteral("40"));
    view->findChild<QCheckBox*>(QStringLiteral("c1212"))->click();
    m_presenter.answers = {framework::kIdYes};
    view->execute(appcore::cmd::kToolDefaultValues);
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].text, "The current values will be replaced. Do you want to continue?");
    EXPECT_EQ(view->Form().Text(1035), "50.00");
    EXPECT_FALSE(view->Form().IsChecked(kParametricBox));
    EXPECT_FALSE(view->isEnabled(appcore::cmd::kParametricStudies));
    EXPECT_EQ(frame.windowTitle(), QString::fromStdString(path));
    view->findChild<QLineEdit*>(QStringLiteral("c1035"))->setText(QStringLiteral("45"));
    view->Logic().StoreControlsInCycle();
    EXPECT_NEAR(view->Study().FindRealVariable("TheoCycCondTemp")->value, 318.15, 1e-9);

    // Close: Default Values changed the saved study, so the window asks;
    // No lets it go.
    m_presenter.answers = {framework::kIdNo};
    view->execute(appcore::cmd::kToolClose);
    EXPECT_EQ(frame.m_bOpen, 0);
    EXPECT_TRUE(frame.isHidden());
    ASSERT_EQ(m_presenter.boxes.size(), 2u);
    EXPECT_EQ(m_presenter.boxes[1].text, "Save changes to " + path + "?");
}

// The window of a study with unsaved changes asks before it closes, by its
// close box, Esc and its own Close: Yes saves (Save As, the study having no
// file yet) and closes once the file is written, No closes, Cancel keeps
// it. Without changes it closes at once; a save brings it back to that.
TEST_F(TheoreticalViewTest, UnsavedChangesAreAskedBeforeTheWindowCloses) {
    enum class Path { closeBox, esc, close };
    struct Row {
        const char* name;
        Path path;
        bool typed;
        int answer;  // 0: no question
        bool chooserAnswers;
        bool closed;
        const char* refusedPaste = nullptr;  // pasted into an edit, which refuses it
    };
    const Row rows[] = {
        {"no change, close box", Path::closeBox, false, 0, false, true},
        {"a refused paste, close box", Path::closeBox, false, 0, false, true, "abc"},
        {"close box, Yes", Path::closeBox, true, framework::kIdYes, true, true},
        {"close box, Yes, the chooser cancelled", Path::closeBox, true, framework::kIdYes, false, false},
        {"close box, No", Path::closeBox, true, framework::kIdNo, false, true},
        {"close box, Cancel", Path::closeBox, true, framework::kIdCancel, false, false},
        {"Esc, Yes", Path::esc, true, framework::kIdYes, true, true},
        {"Esc, No", Path::esc, true, framework::kIdNo, false, true},
        {"Esc, Cancel", Path::esc, true, framework::kIdCancel, false, false},
        {"Close, Yes", Path::close, true, framework::kIdYes, true, true},
        {"Close, No", Path::close, true, framework::kIdNo, false, true},
        {"Close, Cancel", Path::close, true, framework::kIdCancel, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        testing::SolverFolder folder;
        FramedTheoreticalWindow window("Theoretical3");
        shell::CDocument& doc = window.doc;
        CTheoreticalCycleDlg* view = window.view;
        shell::CChildFrame& frame = window.frame;
        EXPECT_FALSE(doc.IsModified()) << "a new window";
        if (row.typed) {
            QTest::keyClicks(view->findChild<QLineEdit*>(QStringLiteral("c1028")), QStringLiteral("5"));
            EXPECT_TRUE(doc.IsModified());
        }
        if (row.refusedPaste != nullptr) {
            QGuiApplication::clipboard()->setText(QString::fromLatin1(row.refusedPaste));
            auto* edit = view->findChild<QLineEdit*>(QStringLiteral("c1028"));
            edit->selectAll();
            edit->paste();
            EXPECT_EQ(m_presenter.boxes.size(), 1u) << "the refusal";
            EXPECT_FALSE(doc.IsModified());
        }
        m_presenter.boxes.clear();
        if (row.answer != 0)
            m_presenter.answers = {row.answer};
        const std::string path = folder.Bin().string() + "/cycle.tcf";
        ScriptedFileChooser chooser;
        if (row.answer == framework::kIdYes)
            chooser.answers = {row.chooserAnswers ? QString::fromStdString(path) : QString()};
        switch (row.path) {
            case Path::closeBox:
                frame.close();
                break;
            case Path::esc:
                frame.execute(appcore::cmd::kClose);
                break;
            case Path::close:
                view->execute(appcore::cmd::kToolClose);
                break;
        }
        EXPECT_EQ(frame.isHidden(), row.closed);
        if (row.answer == 0) {
            EXPECT_TRUE(m_presenter.boxes.empty());
            continue;
        }
        ASSERT_EQ(m_presenter.boxes.size(), 1u);
        EXPECT_EQ(m_presenter.boxes[0].kind, ScriptedPresenter::Kind::questionWithCancel);
        EXPECT_EQ(m_presenter.boxes[0].text, "Save changes to Theoretical3?");
        EXPECT_EQ(fs::exists(path), row.answer == framework::kIdYes && row.chooserAnswers);
        EXPECT_EQ(doc.IsModified(), !(row.answer == framework::kIdYes && row.chooserAnswers));
    }
}

// Open replaces the study, so unsaved changes are asked for first, as
// before the window closes: Yes saves (Save As, the study having no file
// yet) and then opens, No opens, Cancel keeps the study and opens nothing.
// The open chooser is cancelled in every row, so the study stays either way.
TEST_F(TheoreticalViewTest, UnsavedChangesAreAskedBeforeAnotherFileOpens) {
    struct Row {
        const char* name;
        bool typed;
        int answer;  // 0: no question
        std::vector<QString> chooserTitles;
    };
    const Row rows[] = {
        {"no change", false, 0, {"Open file..."}},
        {"Yes", true, framework::kIdYes, {"Save file as ...", "Open file..."}},
        {"No", true, framework::kIdNo, {"Open file..."}},
        {"Cancel", true, framework::kIdCancel, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        testing::SolverFolder folder;
        FramedTheoreticalWindow window("Theoretical3");
        shell::CDocument& doc = window.doc;
        CTheoreticalCycleDlg* view = window.view;
        if (row.typed)
            QTest::keyClicks(view->findChild<QLineEdit*>(QStringLiteral("c1028")), QStringLiteral("5"));
        m_presenter.boxes.clear();
        if (row.answer != 0)
            m_presenter.answers = {row.answer};
        const std::string path = folder.Bin().string() + "/cycle.tcf";
        ScriptedFileChooser chooser;
        if (row.answer == framework::kIdYes)
            chooser.answers.push_back(QString::fromStdString(path));
        if (row.answer != framework::kIdCancel)
            chooser.answers.push_back(QString());
        view->execute(appcore::cmd::kOpen);
        EXPECT_EQ(chooser.titles, row.chooserTitles);
        if (row.answer == 0) {
            EXPECT_TRUE(m_presenter.boxes.empty());
            continue;
        }
        ASSERT_EQ(m_presenter.boxes.size(), 1u);
        EXPECT_EQ(m_presenter.boxes[0].text, "Save changes to Theoretical3?");
        EXPECT_EQ(fs::exists(path), row.answer == framework::kIdYes);
        EXPECT_EQ(doc.IsModified(), row.answer != framework::kIdYes);
    }
}

// Esc as the window system hands it on: to an open list or menu, else to
// the widget with the keyboard focus.
void PressEscape() {
    QWidget* receiver = QApplication::focusWidget();
    if (QWidget* popup = QApplication::activePopupWidget())
        receiver = popup->focusWidget() != nullptr ? popup->focusWidget() : popup;
    QTest::keyClick(receiver, Qt::Key_Escape);
}

// Esc with a list dropped down, or a menu open, closes the list or the menu
// and leaves the window open; without one it closes the window.
TEST(TheoreticalWindowKeysTest, EscClosesAnOpenListOrMenuBeforeTheWindow) {
    framework::ScopedContext context{
        {.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits())}};
    auto started = shell::testing::StartProgram({}, [](shell::TemplateRegistry& templates) {
        shell::testing::AddTemplate(templates, 105, "Theoretical", "Theoretical Document");
        RegisterTheoreticalCycleView(templates, fluids::testing::StagedRefrigerants());
    });
    shell::CCalyxApp& app = *started->app;
    shell::CMainFrame& main = *app.MainFrame();
    ASSERT_TRUE(ui::testing::ShowActive(main));
    QPointer<shell::CChildFrame> frame = app.OpenDocument("Theoretical");
    ASSERT_FALSE(frame.isNull());
    auto* list = Child<QComboBox>(*frame, kRefrigerantList);
    list->setFocus();
    const QString chosen = list->currentText();

    list->showPopup();
    ASSERT_TRUE(list->view()->isVisible());
    PressEscape();
    EXPECT_FALSE(list->view()->isVisible()) << "the list closed";
    EXPECT_EQ(app.OpenDocumentCount(), 1) << "the window stays";
    EXPECT_EQ(list->currentText(), chosen);
    EXPECT_FALSE(frame->GetDocument().IsModified());

    QMenu* fileMenu = main.menuBar()->actions().front()->menu();
    fileMenu->popup(main.mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(fileMenu->isVisible());
    PressEscape();
    EXPECT_FALSE(fileMenu->isVisible()) << "the menu closed";
    EXPECT_EQ(app.OpenDocumentCount(), 1) << "the window stays";

    PressEscape();
    EXPECT_EQ(app.OpenDocumentCount(), 0) << "Esc without a list closes the window";
}

TEST_F(TheoreticalViewTest, InfoShowsTheListedRefrigerant) {
    // The blend's composition appears in the dialog; R22 alone would not.
    bool composition = false;
    m_dialogs.steps.push_back([&composition](QDialog& dialog) {
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            composition = composition || label->text().contains(QStringLiteral("R32"));
        return int(QDialog::Accepted);
    });
    Select(kRefrigerantList, "R410A");
    Click(kInfoButton);
    EXPECT_TRUE(m_dialogs.steps.empty());
    EXPECT_TRUE(composition);
}

}  // namespace
}  // namespace studies

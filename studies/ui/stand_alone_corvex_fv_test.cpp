// The stand-alone exchanger window in the started program (no Calculate while
// it is active) and a study with two parameters varied through the
// parametric-studies dialog, saved and opened in a second window with the
// same values and locks.
#include "studies/ui/stand_alone_corvex_fv.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "appcore/command_ids.h"
#include "appcore/last_file_folder.h"
#include "components/heat_exchanger.h"
#include "desktop/controls/edit_grid.h"
#include "desktop/shell/calyx_app.h"
#include "desktop/shell/child_frame.h"
#include "desktop/shell/document.h"
#include "desktop/shell/main_frame.h"
#include "desktop/shell/testing/shell_fixture.h"
#include "desktop/ui/testing/child_by_id.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "desktop/ui/testing/waits.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "framework/context.h"
#include "studies/stand_alone_corvex.h"
#include "studies/stand_alone_corvex_form.h"
#include "studies/ui/testing/corvex_define_fake.h"
#include "studies/ui/testing/study_commands.h"

namespace studies {
namespace {

using namespace studies::stand_alone_corvex_form;

namespace cmd = appcore::cmd;
namespace fs = std::filesystem;
using ui::testing::ScriptedDialogRunner;
using ui::testing::ScriptedFileChooser;
using ui::testing::ScriptedPresenter;

using ui::testing::Child;

// Selects the variable of that label in the dialog's list and types its two
// case values into its grid row.
void Vary(QDialog& dialog, const std::string& label, const char* first, const char* second) {
    // ASSERT_EQ leaves only Vary when the label is missing or doubled, so the dialog script that
    // called it still runs on to its last click and the dialog ends.
    auto* list = Child<QListWidget>(dialog, 2081);
    const QList<QListWidgetItem*> items = list->findItems(QString::fromStdString(label), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << label;
    items[0]->setSelected(true);
    auto* grid = Child<controls::CEditGridwithVar>(dialog, 1171);
    // Row 0 is skipped. Column 0 holds the label, and the two case values go to columns 2 and 3:
    // for "30" and "35", column 2 gets "30" and column 3 gets "35".
    for (int row = 1; row < grid->GetRows(); ++row)
        if (grid->GetTextMatrix(row, 0) == label) {
            grid->SetTextMatrix(row, 2, first);
            grid->SetTextMatrix(row, 3, second);
            return;
        }
    ADD_FAILURE() << "no grid row for " << label;
}

// Starts the program with one template and the view registered for it, then checks the commands on
// the main frame while the opened view is there. The space after \xB2 ends the hex escape; a hex
// digit in its place would be read as part of the character.
TEST(StandAloneCorvexViewTest, NoCalculateWhileTheWindowIsActive) {
    auto started =
        shell::testing::StartProgram(testing::StudyCommandsTable(), [](shell::TemplateRegistry& templates) {
            shell::testing::AddTemplate(templates, 106, "MX\xB2 Component", "StandCorvex Document");
            RegisterStandAloneCorvexView(templates, fluids::testing::StagedRefrigerants(),
                                         testing::CancelledCorvexDefine);
        });
    // The name must be the one given to AddTemplate above. The null check comes first because the
    // lines below dereference the view.
    auto* view = shell::testing::OpenView<CStandAloneCorvexFV>(*started, "MX\xB2 Component");
    ASSERT_NE(view, nullptr);
    testing::ExpectNoCalculateCommands(*started->app->MainFrame());
    // Form() returns the base type, so the cast gets back to the Qt form whose Size() the view's
    // sizeHint() hands on. A form of another type would throw std::bad_cast here.
    EXPECT_EQ(view->sizeHint(), dynamic_cast<controls::QtFormWindow&>(view->Form()).Size());
}

// A click on the option already checked leaves the study as it was, so
// closing asks nothing; the other option of its group changes it.
TEST(StandAloneCorvexViewTest, OnlyAnOptionThatWasClearMarksTheStudy) {
    framework::ScopedContext context{
        {.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits())}};
    struct Row {
        const char* name;
        int clicked;
        bool marked;
    };
    const Row rows[] = {
        {"the checked Condenser", kCondenserModeOption, false},
        {"Evaporator", kEvaporatorModeOption, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new document and view for each row, since the changed mark lives in the document and
        // would carry over to the next row. The document is declared first so that it goes last:
        // the view's destructor still calls it to remove the save handler.
        shell::CCalyxDoc document;
        CStandAloneCorvexFV view(document, fluids::testing::StagedRefrigerants(), testing::CancelledCorvexDefine);
        view.show();
        // Both rows rest on this start: Condenser checked makes the first click a repeat and the
        // second a change.
        ASSERT_TRUE(view.Form().IsChecked(kCondenserModeOption));
        QTest::mouseClick(Child<QAbstractButton>(view, row.clicked), Qt::LeftButton);
        // The clicked option ends up checked in both rows, so the mark alone tells a repeated
        // click from a real change.
        EXPECT_TRUE(view.Form().IsChecked(row.clicked));
        EXPECT_EQ(view.IsModified(), row.marked);
    }
}

// A condition typed by keys, then the other working mode clicked and the
// first again: the text typed is shown again as typed, in each mode, and
// the study is marked changed all along.
TEST(StandAloneCorvexViewTest, AModeClickedKeepsTheConditionTyped) {
    framework::ScopedContext context{
        {.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits())}};
    // Each row swaps the roles of the two options: "45" is typed in condenser mode with evaporator
    // as the other, "-10" the other way round.
    const struct {
        bool evaporator;
        const char* typed;
    } rows[] = {{false, "45"}, {true, "-10"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        ScriptedPresenter presenter;
        shell::CCalyxDoc document;
        CStandAloneCorvexFV view(document, fluids::testing::StagedRefrigerants(), testing::CancelledCorvexDefine);
        // Qt gives a widget the keyboard focus only in an active window, so this has to succeed
        // before the edit's setFocus below.
        ASSERT_TRUE(ui::testing::ShowActive(view));
        auto* mode = Child<QAbstractButton>(view, row.evaporator ? kEvaporatorModeOption : kCondenserModeOption);
        auto* other = Child<QAbstractButton>(view, row.evaporator ? kCondenserModeOption : kEvaporatorModeOption);
        QTest::mouseClick(mode, Qt::LeftButton);
        auto* edit = Child<QLineEdit>(view, kFirstEdit);
        edit->setFocus();
        // With the whole text selected, the first key replaces what the edit shows; otherwise the
        // keys would be inserted into the old text.
        edit->selectAll();
        QTest::keyClicks(edit, row.typed);
        QTest::mouseClick(other, Qt::LeftButton);
        EXPECT_TRUE(other->isChecked());
        // The same edit serves both modes, so its text has to change here. Without this check, an
        // edit that the mode never touched would also pass the comparison after the way back.
        EXPECT_NE(edit->text().toStdString(), row.typed);
        EXPECT_TRUE(view.IsModified());
        QTest::mouseClick(mode, Qt::LeftButton);
        EXPECT_TRUE(mode->isChecked());
        // Compared as text, not as a number: "45" coming back as "45.00" would fail.
        EXPECT_EQ(edit->text().toStdString(), row.typed);
        EXPECT_TRUE(view.IsModified());
        EXPECT_TRUE(presenter.boxes.empty());
    }
}

// A round trip: the first window varies one parameter of the exchanger and one of the study, saves
// them, and a second window with its own document reads the file. Whatever the second window shows
// can therefore only come from the file or its own defaults.
TEST(StandAloneCorvexViewTest, ParametersVariedThroughTheDialogOpenWithTheirValuesAndLocks) {
    framework::ScopedContext context{
        {.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits())}};
    ScriptedPresenter presenter;
    ScriptedFileChooser chooser;
    ScriptedDialogRunner runner;
    // The last file is shared by the whole process, so a path left by an earlier test is cleared
    // before the choosers are used.
    appcore::LastFileFolder().clear();
    shell::CCalyxDoc first;
    first.SetTitle("MX\xB2 Component1");
    CStandAloneCorvexFV view(first, fluids::testing::StagedRefrigerants(), testing::CancelledCorvexDefine);
    Child<QAbstractButton>(view, kStandAloneParametricBox)->click();
    ASSERT_TRUE(view.Form().IsChecked(kStandAloneParametricBox));
    ASSERT_TRUE(view.isEnabled(appcore::cmd::kParametricStudies));

    // The labels are read from the variables themselves, one from the exchanger and one from the
    // study, so that Vary looks for the dialog's text without repeating it here.
    const std::string airLabel =
        view.Study().GetExchanger()->FindRealVariable("SecFluidInletTemperature")->GetLabel();
    const std::string inletLabel = view.Study().FindRealVariable("CondInletTemp")->GetLabel();
    // Queued before the command is executed, because the dialog runs inside that call. The
    // captured labels are locals of the test and outlive it.
    runner.steps.push_back([&](QDialog& shown) {
        shown.show();
        Child<QAbstractButton>(shown, 1151)->click();  // a second case
        // Each group button is clicked before the Vary that needs it, since Vary searches only the
        // list and grid as they stand at that moment.
        Child<QAbstractButton>(shown, 2075)->click();  // the exchanger's parameters
        Vary(shown, airLabel, "30", "35");
        Child<QAbstractButton>(shown, 2079)->click();  // the internal fluid's
        Vary(shown, inletLabel, "70", "75");
        Child<QAbstractButton>(shown, 1)->click();
        return shown.result();
    });
    view.execute(appcore::cmd::kParametricStudies);
    // An empty queue proves that the dialog was really run; otherwise the step and its checks
    // would be skipped unnoticed.
    EXPECT_TRUE(runner.steps.empty());
    EXPECT_TRUE(view.IsModified());
    // A varied parameter takes its values from the cases, so its edit on the form is locked.
    EXPECT_FALSE(view.Form().IsEnabled(kAirInletTemperatureEdit));
    EXPECT_FALSE(view.Form().IsEnabled(kFirstEdit));

    // The chooser answers without an extension and the file must appear with one: "varied" is
    // written as "varied.shf". Opening below passes the full name.
    const std::string path = (fs::current_path() / "varied").string();
    chooser.answers = {QString::fromStdString(path)};
    view.execute(appcore::cmd::kSave);
    ASSERT_TRUE(fs::exists(path + ".shf"));
    EXPECT_FALSE(view.IsModified());

    shell::CCalyxDoc second;
    CStandAloneCorvexFV reopened(second, fluids::testing::StagedRefrigerants(), testing::CancelledCorvexDefine);
    chooser.answers = {QString::fromStdString(path + ".shf")};
    reopened.execute(appcore::cmd::kOpen);
    EXPECT_EQ(second.GetTitle(), path + ".shf");
    // Both pointers lead into the reopened window's study and are good only while that window
    // lives.
    const framework::CRealVariable* air =
        reopened.Study().GetExchanger()->FindRealVariable("SecFluidInletTemperature");
    const framework::CRealVariable* inlet = reopened.Study().FindRealVariable("CondInletTemp");
    EXPECT_TRUE(air->varied);
    EXPECT_TRUE(inlet->varied);
    ASSERT_EQ(air->caseValues.size(), 2u);
    ASSERT_EQ(inlet->caseValues.size(), 2u);
    // Case values are kept in kelvin while the dialog took degrees Celsius: 30 + 273.15 = 303.15
    // and 35 + 273.15 = 308.15; likewise 70 and 75 give 343.15 and 348.15.
    EXPECT_NEAR(air->caseValues[0], 303.15, 1e-9);
    EXPECT_NEAR(air->caseValues[1], 308.15, 1e-9);
    EXPECT_NEAR(inlet->caseValues[0], 343.15, 1e-9);
    EXPECT_NEAR(inlet->caseValues[1], 348.15, 1e-9);
    EXPECT_EQ(reopened.Study().GetCaseCount(), 2);
    forms::FormWindow& form = reopened.Form();
    EXPECT_TRUE(form.IsChecked(kStandAloneParametricBox));
    // The locks reach beyond the two varied edits: the option pairs, working mode included, are
    // locked too, while the controls in the next loop stay open.
    for (int locked : {kAirInletTemperatureEdit, kFirstEdit, kFirstOption, kSecondOption, kCondenserModeOption,
                       kEvaporatorModeOption})
        EXPECT_FALSE(form.IsEnabled(locked)) << locked;
    for (int open : {kAtmosphericPressureEdit, kStandAloneRefrigerantList})
        EXPECT_TRUE(form.IsEnabled(open)) << open;
    EXPECT_TRUE(reopened.isEnabled(appcore::cmd::kParametricStudies));
    EXPECT_FALSE(reopened.IsModified());
    EXPECT_TRUE(presenter.boxes.empty());
}

}  // namespace
}  // namespace studies

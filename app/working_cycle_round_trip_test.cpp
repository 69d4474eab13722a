// A working cycle with a coil condenser, a plate evaporator, a compressor of
// constant efficiencies, detailed pipes, the liquid-to-suction exchanger,
// the four-way valve, a capillary tube and two varied parameters, chosen and
// typed in one window of the started program, saved and opened in a second
// window: with the Imperial system chosen, every dialog of both windows shows
// the same texts, checks and enabling.
#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/testing/started_program.h"
#include "appcore/command_ids.h"
#include "components/compressor.h"
#include "components/heat_exchanger.h"
#include "cycle/real_cycle.h"
#include "desktop/shell/calyx_app.h"
#include "desktop/shell/child_frame.h"
#include "desktop/shell/testing/shell_fixture.h"
#include "desktop/ui/testing/child_by_id.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "dialogs/compressor/accessories_form.h"
#include "dialogs/compressor/compressor_def_form.h"
#include "dialogs/exchangers/heat_exchanger_form.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "forms/dialog_results.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/testing/file_writes.h"
#include "framework/unit_systems.h"
#include "studies/ui/testing/list_entry.h"
#include "studies/ui/working_cycle_dlg.h"
#include "studies/working_cycle_dialogs.h"
#include "studies/working_cycle_form.h"

namespace calyx {
namespace {

using namespace compressor::accessories_form;
using namespace compressor::compressor_def_form;
using namespace exchangers::heat_exchanger_form;
using namespace studies::working_cycle_form;

namespace fs = std::filesystem;
namespace cmd = appcore::cmd;
using Snapshot = std::vector<std::string>;

// Every control of a dialog with an id, as the user sees it.
Snapshot Take(const QDialog& dialog) {
    // The dialog's own name is the first entry. It labels the comparison later and makes snapshots
    // of two different dialogs differ at once.
    Snapshot shown{dialog.objectName().toStdString()};
    // Searches all levels below the dialog. Two dialogs of one class built in the same way list
    // their children in the same order, so their snapshots can be compared entry by entry.
    for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        // Controls are named with a c and their id; children without such a name, like the inner
        // parts of Qt's own widgets, are left out.
        if (!name.startsWith(QLatin1Char('c')))
            continue;
        // isVisibleTo tells whether the widget would show if the dialog did, so it also works for
        // a dialog that is not on the screen. A disabled edit c7 holding 5 gives "c7 disabled
        // '5'".
        std::string look = name.toStdString() + (widget->isVisibleTo(&dialog) ? "" : " hidden") +
                           (widget->isEnabled() ? "" : " disabled");
        // Each text is put in quotes, so that a whole text can be searched for later and an empty
        // one still leaves a trace. A combo box adds its number of entries, a selected list item
        // is marked with a star, and a grid cell without an item counts as empty.
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
            look += " '" + edit->text().toStdString() + "'";
        else if (const auto* label = qobject_cast<const QLabel*>(widget))
            look += " '" + label->text().toStdString() + "'";
        else if (const auto* combo = qobject_cast<const QComboBox*>(widget))
            look += " '" + combo->currentText().toStdString() + "' of " + std::to_string(combo->count());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            look += button->isChecked() ? " checked" : "";
        else if (const auto* list = qobject_cast<const QListWidget*>(widget))
            for (int i = 0; i < list->count(); ++i)
                look += " '" + list->item(i)->text().toStdString() + (list->item(i)->isSelected() ? "'*" : "'");
        else if (const auto* grid = qobject_cast<const QTableWidget*>(widget))
            for (int row = 0; row < grid->rowCount(); ++row)
                for (int col = 0; col < grid->columnCount(); ++col)
                    look += " '" + (grid->item(row, col) ? grid->item(row, col)->text().toStdString() : "") + "'";
        shown.push_back(look);
    }
    return shown;
}

// A step that keeps what the dialog shows and leaves it with Cancel.
ui::testing::ScriptedDialogRunner::Step Keep(std::vector<Snapshot>& kept) {
    // Holds a reference to the list, which therefore has to outlive the queued step.
    return [&kept](QDialog& dialog) {
        kept.push_back(Take(dialog));
        return forms::kIdCancel;
    };
}

using ui::testing::Child;

// A missing button is reported under the parent's name and the test goes on, instead of clicking
// through a null pointer.
void Click(const QWidget& parent, int id) {
    if (auto* button = Child<QAbstractButton>(parent, id))
        QTest::mouseClick(button, Qt::LeftButton);
    else
        ADD_FAILURE() << parent.objectName().toStdString();
}

void Select(const QWidget& view, int id, const char* entry) {
    // Picks by the entry's text, so the order of the list does not matter.
    studies::testing::ChooseDropped(*Child<QComboBox>(view, id), entry);
}

// The cycle as the engineer left it after defining its components.
void WriteDefinedCycle(const std::string& path) {
    // Built directly from the model, without a window, so the first window has a finished file to
    // open.
    cycle::CRealCycle cycle;
    components::CHeatExchanger condenser("Roof coil");
    condenser.FindStringVariable("ExchangerType")->value = "Coil";
    // The role says which side of the cycle the exchanger serves; the test later picks this one
    // from the condenser list and the other from the evaporator list.
    condenser.FindIntegerVariable("Type")->value = studies::kCondenserRole;
    condenser.FindIntegerVariable("CoilNumberRows")->value = 4;
    condenser.FindRealVariable("SecFluidInletTemperature")->value = 308.15;
    condenser.FindIntegerVariable("OutletFlow")->value = 1;
    condenser.FindStringVariable("SecFluidFlowInlet")->value = "FlowRate";
    components::CHeatExchanger evaporator("Chiller plates");
    evaporator.FindStringVariable("ExchangerType")->value = "Plates";
    evaporator.FindIntegerVariable("Type")->value = studies::kEvaporatorRole;
    evaporator.FindStringVariable("SecondaryFluid")->value = "Water";
    evaporator.FindIntegerVariable("PlateNumberPlates")->value = 60;
    evaporator.FindRealVariable("SecFluidInletTemperature")->value = 285.15;
    evaporator.FindRealVariable("SecFluidOutletTemperature")->value = 280.15;
    components::CCompressor compressor("Scroll A");
    compressor.FindIntegerVariable("CETipoCompresor")->value = 0;
    // Scaled from the default, so that the value differs from it. A stored value equal to the
    // default would look right even if it had been lost on the way.
    compressor.FindRealVariable("CompDataDisp")->value *= 1.5;
    // The lists take copies, so each component has to be complete by this point; later changes to
    // the locals would not reach the cycle.
    cycle.GetExchangers()->AddCopy(condenser);
    cycle.GetExchangers()->AddCopy(evaporator);
    cycle.GetCompressors()->AddCopy(compressor);
    for (const auto& [key, value] : {std::pair{"AccUsePipes", 1}, std::pair{"AccUseLiquidSuct", 1},
                                     std::pair{"AccUse4waysvale", 1}})
        cycle.FindIntegerVariable(key)->value = value;
    cycle.GetSuctionPipe()->FindRealVariable("Length")->value = 7.5;
    cycle.GetLiquidSuction()->FindRealVariable("UA")->value = 12.0;
    cycle.GetCapillaryTube()->FindRealVariable("CapTubeLength")->value *= 2.0;
    framework::CRealVariable* subcooling = cycle.FindRealVariable("RealCycSubcooling");
    subcooling->varied = true;
    // Two cases, to match the two values given next. The values are assigned after the count is
    // set, so they are what the file receives.
    cycle.SetCaseCount(2);
    subcooling->caseValues = {4.0, 6.0};
    // A fatal assertion leaves the function it stands in, which is why this helper returns void.
    ASSERT_EQ(framework::testing::SaveFileOf(cycle, path), 0);
}

TEST(WorkingCycleRoundTripTest, EveryDialogShowsTheSameValuesAfterSaveOpenAndImperialUnits) {
    // The callback adjusts the configuration as part of the start, so the switches are in place
    // before the first window opens.
    auto started = testing::StartProgram([](framework::CConfiguration& configuration) {
        configuration.SHOWPIPES = 1;
        configuration.SHOWRECUPERATOR = 1;
        configuration.SHOWCAPILLARYTUBE = 1;
        configuration.SHOWSHORTTUBE = 1;
        configuration.COILNORMAL = 1;
        configuration.SHOWPLATES = 1;
    });
    ui::testing::ScriptedPresenter presenter;
    ui::testing::ScriptedFileChooser chooser;
    ui::testing::ScriptedDialogRunner runner;
    const std::string defined = (fs::current_path() / "defined.rcf").string();
    const std::string saved = (fs::current_path() / "saved.rcf").string();
    WriteDefinedCycle(defined);

    // Each call opens another working-cycle window in the same program.
    const auto openWindow = [&] {
        return shell::testing::OpenView<studies::CWorkingCycleDlg>(*started, "Working");
    };
    studies::CWorkingCycleDlg* first = openWindow();
    ASSERT_NE(first, nullptr);
    // The answer is set before the command, because the command asks for the file while it
    // executes.
    chooser.answers = {QString::fromStdString(defined)};
    first->execute(appcore::cmd::kOpen);
    // These are the names given in WriteDefinedCycle, so each choice also shows that the component
    // came through the first opening.
    Select(*first, studies::working_cycle_form::kCondenserList, "Roof coil");
    Select(*first, studies::working_cycle_form::kEvaporatorList, "Chiller plates");
    Select(*first, studies::working_cycle_form::kCompressorList, "Scroll A");
    Select(*first, studies::working_cycle_form::kWorkingRefrigerantList, "R410A");
    Select(*first, studies::working_cycle_form::kExpansionDeviceList, "Capillary Tube");
    // Switched on after the file is open, since it is the file that marks the subcooling as
    // varied; the lock checked next depends on both.
    Click(*first, studies::working_cycle_form::kWorkingParametricBox);
    auto* outlet = Child<QLineEdit>(*first, studies::working_cycle_form::kCondenserOutletEdit);
    ASSERT_FALSE(outlet->isEnabled()) << "the varied subcooling is locked";
    chooser.answers = {QString::fromStdString(saved)};
    first->execute(appcore::cmd::kSaveAs);
    // Fatal, because the copy and the second window both depend on this file.
    ASSERT_TRUE(fs::exists(saved));

    // A copy of the file: the first window shows the file itself, which has
    // one window.
    const std::string copy = (fs::current_path() / "copy.rcf").string();
    // Throws if the target already exists, so the test expects a working folder without an earlier
    // copy.
    fs::copy_file(saved, copy);
    studies::CWorkingCycleDlg* second = openWindow();
    ASSERT_NE(second, nullptr);
    chooser.answers = {QString::fromStdString(copy)};
    second->execute(appcore::cmd::kOpen);
    // No box so far means that both openings and the save went through without a message;
    // otherwise the comparison below would say little.
    ASSERT_TRUE(presenter.boxes.empty());

    // Switched once both windows hold their data, so the files were written and read under the
    // earlier system and the dialogs have to convert what they show.
    framework::CurrentUnitSystems().SetCurrentSystem(1);
    // Opens the dialogs of one window in a fixed order and returns their snapshots. Each window
    // gives ten: two each for the condenser, the evaporator, the compressor and the accessories,
    // then one for the expansion device and one for the parametric studies.
    const auto everyDialog = [&](studies::CWorkingCycleDlg& view) {
        std::vector<Snapshot> kept;
        // The condenser's and the evaporator's definitions with their type
        // dialogs.
        for (int modify : {studies::working_cycle_form::kModifyCondenserButton,
                           studies::working_cycle_form::kModifyEvaporatorButton}) {
            // Takes its snapshot after the nested dialog has closed, so the type dialog comes
            // first in the list: for the condenser, index 0 is the type dialog and index 1 the
            // definition.
            runner.steps.push_back([&kept](QDialog& dialog) {
                Click(dialog, exchangers::heat_exchanger_form::kHeDataButton);
                kept.push_back(Take(dialog));
                return forms::kIdCancel;
            });
            // Answers the type dialog that the step above opens; it has to be queued before the
            // click on the window.
            runner.steps.push_back(Keep(kept));
            Click(view, modify);
        }
        // The compressor's definition with its efficiencies.
        runner.steps.push_back([&kept](QDialog& dialog) {
            // Taken before the nested dialog opens, unlike the exchangers' step, so here the outer
            // dialog comes first.
            kept.push_back(Take(dialog));
            Click(dialog, compressor::compressor_def_form::kConstantButton);
            return forms::kIdCancel;
        });
        runner.steps.push_back(Keep(kept));
        Click(view, studies::working_cycle_form::kViewModifyCompressorButton);
        // The accessories with the pipes.
        runner.steps.push_back([&kept](QDialog& dialog) {
            // The outer dialog first here too, then the pipes from the step queued below.
            kept.push_back(Take(dialog));
            Click(dialog, compressor::accessories_form::kDefinePipesButton);
            return forms::kIdCancel;
        });
        runner.steps.push_back(Keep(kept));
        Click(view, studies::working_cycle_form::kDefineAccessoriesButton);
        runner.steps.push_back(Keep(kept));
        Click(view, studies::working_cycle_form::kModifyExpansionDeviceButton);
        runner.steps.push_back(Keep(kept));
        // Opened by a command and not by a button of the window.
        view.execute(appcore::cmd::kParametricStudies);
        // Checked for each window, so a dialog that failed to open is noticed before its step
        // could answer one of the next window.
        EXPECT_TRUE(runner.steps.empty());
        return kept;
    };
    // Both passes run under the same unit system and use the same steps, so any difference comes
    // from saving and opening.
    const std::vector<Snapshot> before = everyDialog(*first);
    const std::vector<Snapshot> after = everyDialog(*second);
    // The unit system is shared by the whole process, so it is put back before the assertions, a
    // fatal one of which would end the test.
    framework::CurrentUnitSystems().SetCurrentSystem(0);
    // Ten dialogs for each of the two windows, the nested ones included.
    EXPECT_EQ(runner.ran.size(), 20u);
    // Fatal, because the loop uses the first list's indexes on the second.
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        // Names the dialog in a failure message, from the first entry of its snapshot.
        SCOPED_TRACE(before[i].front());
        EXPECT_EQ(before[i], after[i]);
    }
    // The Imperial system was the one shown: the definition's temperatures
    // in degrees Fahrenheit, the coil's lengths in feet.
    const auto shows = [&before](std::size_t dialog, const std::string& unit) {
        // The quotes are part of the search, so the text has to match as a whole: ft is not found
        // in 'ft2'.
        return std::any_of(before[dialog].begin(), before[dialog].end(),
                           [&unit](const std::string& look) { return look.find("'" + unit + "'") != std::string::npos; });
    };
    // Index 1 is the condenser's definition and index 0 its type dialog. The degree sign is
    // written as its two UTF-8 bytes, as toStdString gives it, and the literal is split because
    // the F would otherwise be read as one more hex digit.
    EXPECT_TRUE(shows(1, "\xC2\xB0" "F"));
    EXPECT_TRUE(shows(0, "ft"));
    // Asked again at the end, now covering the dialogs of both windows as well.
    EXPECT_TRUE(presenter.boxes.empty());
}

}  // namespace
}  // namespace calyx

// A study file opened in its window and saved with nothing typed keeps
// every byte, in the International and the Imperial system: the edits show
// values with more digits than their decimals (and, in Imperial units,
// through a unit conversion), and a text left as shown stands for the
// exact value it was shown from.
#include <QWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "appcore/command_ids.h"
#include "appcore/last_file_folder.h"
#include "cycle/real_cycle.h"
#include "desktop/shell/document.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "framework/component.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/unit_systems.h"
#include "studies/stand_alone_corvex.h"
#include "studies/theoretical_cycle.h"
#include "studies/ui/stand_alone_corvex_fv.h"
#include "studies/ui/testing/corvex_define_fake.h"
#include "studies/ui/theoretical_cycle_dlg.h"
#include "studies/ui/working_cycle_dlg.h"
#include "studies/working_cycle_dialogs_test_support.h"

namespace studies {
namespace {

namespace fs = std::filesystem;
using ui::testing::ScriptedFileChooser;
using ui::testing::ScriptedPresenter;

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every real value of the component given digits beyond any unit's
// decimals, kept inside its limits (a nudge towards zero of a few parts in
// ten million, and 0 as it is).
void GiveMoreDigits(framework::CComponent& data) {
    for (framework::CRealVariable* variable : data.realVariables)
        variable->value -= variable->value * 1.234567e-7;
}

struct Window {
    std::unique_ptr<QWidget> view;
    appcore::CommandTarget* commands;
    framework::CComponent* data;
};

struct Row {
    const char* name;
    const char* extension;
    std::function<Window(shell::CCalyxDoc&)> open;
};

TEST(UntouchedFilesTest, OpenAndSaveWithNothingTypedKeepsEveryByte) {
    testing::RecordingDialogs dialogs;
    const Row rows[] = {
        {"theoretical cycle", ".tcf",
         [](shell::CCalyxDoc& document) {
             auto view = std::make_unique<CTheoreticalCycleDlg>(document, fluids::testing::StagedRefrigerants());
             auto* target = view.get();
             return Window{std::move(view), target, &target->Study()};
         }},
        {"MX\xB2 study", ".shf",
         [](shell::CCalyxDoc& document) {
             auto view = std::make_unique<CStandAloneCorvexFV>(document, fluids::testing::StagedRefrigerants(),
                                                               testing::CancelledCorvexDefine);
             auto* target = view.get();
             return Window{std::move(view), target, &target->Study()};
         }},
        {"working cycle", ".rcf",
         [&dialogs](shell::CCalyxDoc& document) {
             auto view =
                 std::make_unique<CWorkingCycleDlg>(document, fluids::testing::StagedRefrigerants(), dialogs);
             auto* target = view.get();
             return Window{std::move(view), target, &target->Cycle()};
         }},
    };
    for (const int system : {0, 1}) {
        framework::CUnitSystems units = fluids::testing::StagedSiUnits();
        units.SetCurrentSystem(system);
        framework::ScopedContext context{{.unitSystems = &units}};
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.name) + (system == 0 ? " in SI units" : " in Imperial units"));
            ScriptedPresenter presenter;
            ScriptedFileChooser chooser;
            appcore::LastFileFolder().clear();
            const std::string path = (fs::current_path() / (std::string("untouched") + row.extension)).string();
            // The file as a window saves it, with more digits than it shows.
            {
                shell::CCalyxDoc document;
                Window window = row.open(document);
                chooser.answers = {QString::fromStdString(path)};
                window.commands->execute(appcore::cmd::kSaveAs);
                GiveMoreDigits(*window.data);
                ASSERT_EQ(window.data->SaveToFile(path), 0);
            }
            const std::string written = ReadBytes(path);
            {
                shell::CCalyxDoc document;
                Window window = row.open(document);
                chooser.answers = {QString::fromStdString(path)};
                window.commands->execute(appcore::cmd::kOpen);
                // Read into the window: what Save writes now comes from it.
                fs::remove(path);
                window.commands->execute(appcore::cmd::kSave);
            }
            EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes.front().text;
            EXPECT_TRUE(ReadBytes(path) == written) << "the saved file differs";
            fs::remove(path);
        }
    }
}

}  // namespace
}  // namespace studies

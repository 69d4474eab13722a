// A study file opened in its window and saved with nothing typed keeps
// every byte, in the International and the Imperial system: the edits show
// values with more digits than their decimals (and, in Imperial units,
// through a unit conversion), and a text left as shown stands for the
// exact value it was shown from.
#include <QWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "appcore/command_ids.h"
#include "appcore/command_target.h"
#include "appcore/last_file_folder.h"
#include "desktop/shell/document.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "framework/component.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/testing/file_writes.h"
#include "framework/unit_systems.h"
#include "studies/ui/testing/study_windows.h"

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

TEST(UntouchedFilesTest, OpenAndSaveWithNothingTypedKeepsEveryByte) {
    for (const int system : {0, 1}) {
        framework::CUnitSystems units = fluids::testing::StagedSiUnits();
        units.SetCurrentSystem(system);
        framework::ScopedContext context{{.unitSystems = &units}};
        for (const testing::StudyWindowKind& kind : testing::StudyWindows()) {
            SCOPED_TRACE(std::string(kind.extension) + (system == 0 ? " in SI units" : " in Imperial units"));
            ScriptedPresenter presenter;
            ScriptedFileChooser chooser;
            appcore::LastFileFolder().clear();
            const std::string path = (fs::current_path() / (std::string("untouched") + kind.extension)).string();
            // The file as a window saves it, with more digits than it shows.
            {
                shell::CCalyxDoc document;
                const std::unique_ptr<QWidget> window = kind.make(document);
                chooser.answers = {QString::fromStdString(path)};
                dynamic_cast<appcore::CommandTarget&>(*window).execute(appcore::cmd::kSaveAs);
                GiveMoreDigits(kind.study(*window));
                ASSERT_EQ(framework::testing::SaveFileOf(kind.study(*window), path), 0);
            }
            const std::string written = ReadBytes(path);
            {
                shell::CCalyxDoc document;
                const std::unique_ptr<QWidget> window = kind.make(document);
                chooser.answers = {QString::fromStdString(path)};
                dynamic_cast<appcore::CommandTarget&>(*window).execute(appcore::cmd::kOpen);
                // Read into the window: what Save writes now comes from it.
                fs::remove(path);
                dynamic_cast<appcore::CommandTarget&>(*window).execute(appcore::cmd::kSave);
            }
            EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes.front().text;
            EXPECT_TRUE(ReadBytes(path) == written) << "the saved file differs";
            fs::remove(path);
        }
    }
}

}  // namespace
}  // namespace studies

#pragma once

// The program as the engineer starts it, for tests of its real windows:
// every window of its table with the views the program registers for them.

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "app/program_windows.h"
#include "app/views.h"
#include "appcore/last_file_folder.h"
#include "desktop/shell/doc_template.h"
#include "desktop/shell/main_frame.h"
#include "desktop/shell/testing/shell_fixture.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "fluids/refrigerant_database.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "framework/settings_files.h"

namespace calyx::testing {

// The views over `refrigerants` (the staged database unless given), which
// must outlive the program; `configure` changes its configuration. As a
// program just started, it remembers no folder of an earlier test's files.
inline std::unique_ptr<shell::testing::StartedApp> StartProgram(
    const std::function<void(framework::CConfiguration&)>& configure = {},
    const fluids::CRefrigerantDatabase& refrigerants = fluids::testing::StagedRefrigerants()) {
    appcore::LastFileFolder().clear();
    return shell::testing::StartProgram(
        ProgramWindowTable(),
        [&refrigerants](shell::TemplateRegistry& templates) { RegisterViews(templates, refrigerants); }, configure);
}

// Tests over a project folder "Kälte Projekt" of the test's own: the program
// started with every study window offered (the theoretical cycle and the
// stand-alone micro-channel study too), boxes, choosers and modal runs
// scripted, no last file remembered before or after.
class ProjectFolderTest : public ::testing::Test {
protected:
    // Where the program's data folder goes: beside the project folder, or
    // inside it (the program started there).
    enum class DataFolder { besideProjects, inProjects };

    explicit ProjectFolderTest(DataFolder data = DataFolder::besideProjects) {
        appcore::LastFileFolder().clear();
        std::filesystem::create_directories(m_projects);
        if (data == DataFolder::inProjects)
            std::filesystem::current_path(m_projects);
        m_started = StartProgram([](framework::CConfiguration& configuration) {
            configuration.SHOWTHEOCYCLE = 1;
            configuration.SHOWSTANDALONECORVEX = 1;
        });
    }
    ~ProjectFolderTest() override { appcore::LastFileFolder().clear(); }

    shell::CMainFrame& Frame() { return *m_started->app->MainFrame(); }

    const std::filesystem::path m_projects = std::filesystem::current_path() / "Kälte Projekt";
    ui::testing::ScriptedPresenter m_presenter;
    ui::testing::ScriptedFileChooser m_chooser;
    ui::testing::ScriptedDialogRunner m_runner;
    std::unique_ptr<shell::testing::StartedApp> m_started;
};

}  // namespace calyx::testing

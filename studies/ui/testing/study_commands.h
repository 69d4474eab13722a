#pragma once

// The studies' Tools entries and the Calculate button, as the program's
// table gives them, for tests that start the application without that table
// and look at the frame's commands while a study window is active.

#include <QAction>
#include <gtest/gtest.h>

#include "appcore/command_ids.h"
#include "desktop/shell/main_frame.h"
#include "desktop/shell/window_table.h"

namespace studies::testing {

inline shell::ProgramWindows StudyCommandsTable() {
    shell::ProgramWindows windows;
    windows.tools = {{appcore::cmd::kDefaultValues, "&Default Values"},
                     {appcore::cmd::kParametricStudies, "&Parametric Studies"},
                     {appcore::cmd::kCalculate, "&Calculate"},
                     {appcore::cmd::kLastResults, "&Last Results"}};
    windows.toolButtons = {{appcore::cmd::kToolCalculate, "Calculate", {}, appcore::cmd::kCalculate}};
    return windows;
}

// The frame's commands while a study window that takes none of the
// frame's Calculate commands is active: its file commands and Default
// Values, no Calculate, Parametric Studies or Last Results.
inline void ExpectNoCalculateCommands(shell::CMainFrame& main) {
    main.RefreshCommands();
    for (int id : {appcore::cmd::kCalculate, appcore::cmd::kToolCalculate, appcore::cmd::kParametricStudies,
                   appcore::cmd::kLastResults})
        EXPECT_FALSE(main.Action(id)->isEnabled()) << id;
    for (int id : {appcore::cmd::kOpen, appcore::cmd::kToolOpen, appcore::cmd::kSave, appcore::cmd::kSaveAs,
                   appcore::cmd::kDefaultValues, appcore::cmd::kToolClose})
        EXPECT_TRUE(main.Action(id)->isEnabled()) << id;
}

}  // namespace studies::testing

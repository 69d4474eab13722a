#pragma once

// The studies' Tools entries and the Calculate button, as the program's
// table gives them, for tests that start the application without that table
// and look at the frame's commands while a study window is active.

#include "appcore/command_ids.h"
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

}  // namespace studies::testing

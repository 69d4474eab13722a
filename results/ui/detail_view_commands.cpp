/*
 * Maps command ids to the copy, print and close functions that a detail window supplies. An id
 * claimed in handles but absent from execute does nothing, so a new command has to be added to
 * both.
 */
#include "results/ui/detail_view_commands.h"

#include "appcore/command_ids.h"
#include "desktop/shell/view_frame.h"
#include "results/ui/results_opener.h"

namespace results {

bool DetailViewCommands::handles(int id) const {
    switch (id) {
        case appcore::cmd::kCopy:
        case appcore::cmd::kPrint:
        case appcore::cmd::kToolPrint:
        case appcore::cmd::kToolClose:
        case appcore::cmd::kSave:
        case appcore::cmd::kSaveAs:
            return true;
        default:
            return false;
    }
}

// Answers true for ids the window does not handle as well, so it means something only together
// with handles.
bool DetailViewCommands::isEnabled(int id) const {
    return id != appcore::cmd::kSave && id != appcore::cmd::kSaveAs;
}

void DetailViewCommands::execute(int id) {
    switch (id) {
        case appcore::cmd::kCopy:
            CopyGrid();
            break;
        case appcore::cmd::kPrint:
        case appcore::cmd::kToolPrint:
            PrintReport();
            break;
        case appcore::cmd::kToolClose:
            shell::CloseViewFrame(ViewToClose());
            break;
        default:
            break;
    }
}

// Does nothing while the view has no frame.
void DetailViewCommands::OnActivateView() {
    if (shell::CChildFrame* frame = shell::FrameOfView(ViewToClose()))
        ReviewResultsName(*frame);
}

}  // namespace results

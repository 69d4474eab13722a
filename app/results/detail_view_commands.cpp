#include "app/results/detail_view_commands.h"

#include "appcore/command_ids.h"
#include "app/shell/view_frame.h"

namespace results {

bool DetailViewCommands::handles(int id) const {
    switch (id) {
        case shell::cmd::kCopy:
        case shell::cmd::kPrint:
        case shell::cmd::kToolPrint:
        case shell::cmd::kToolClose:
        case shell::cmd::kSave:
        case shell::cmd::kSaveAs:
            return true;
        default:
            return false;
    }
}

bool DetailViewCommands::isEnabled(int id) const { return id != shell::cmd::kSave && id != shell::cmd::kSaveAs; }

void DetailViewCommands::execute(int id) {
    switch (id) {
        case shell::cmd::kCopy:
            CopyGrid();
            break;
        case shell::cmd::kPrint:
        case shell::cmd::kToolPrint:
            PrintReport();
            break;
        case shell::cmd::kToolClose:
            shell::CloseViewFrame(ViewToClose());
            break;
        default:
            break;
    }
}

}  // namespace results

#pragma once

// The commands of the detail windows ("Summary" and "Detailed"): Copy copies
// the window's grid, Print and the toolbar's Print print its report, the
// toolbar's Close closes the window; Save and Save As are the window's but
// stay disabled. Activated, and before a print, the window has the results
// window it follows look at their file again (ReviewResultsName), so that
// its title names the file and the mark as they do.

#include "appcore/command_target.h"
#include "desktop/shell/document_opener.h"

class QWidget;

namespace results {

class DetailViewCommands : public appcore::CommandTarget, public shell::ActivatableView {
public:
    bool handles(int id) const override;
    bool isEnabled(int id) const override;
    void execute(int id) override;
    void OnActivateView() override;

protected:
    virtual void CopyGrid() = 0;
    virtual void PrintReport() = 0;
    // The view whose frame Close closes.
    virtual QWidget* ViewToClose() = 0;
};

}  // namespace results

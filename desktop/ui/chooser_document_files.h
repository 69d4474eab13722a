#pragma once

// The program's DocumentFiles: the file chooser of desktop/ui/seams.h (which the
// offscreen tests script) and the application's wait cursor.

#include "appcore/document_files.h"

namespace ui {

class ChooserDocumentFiles : public appcore::DocumentFiles {
public:
    std::string ChooseFileToOpen(const std::string& title, const std::string& folder,
                                 const std::string& filter) override;
    std::string ChooseFileToSave(const std::string& title, const std::string& folder, const std::string& name,
                                 const std::string& filter) override;
    void BeginWait() override;
    void EndWait() override;
};

}  // namespace ui

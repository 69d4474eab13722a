#pragma once

// The file choosers of a test or benchmark: each chooser answers the file
// set for it (none by default), and no wait is shown.

#include <string>

#include "appcore/document_files.h"

namespace appcore::testing {

class AnsweredDocumentFiles : public DocumentFiles {
public:
    std::string ChooseFileToOpen(const std::string&, const std::string&, const std::string&) override {
        return openAnswer;
    }
    std::string ChooseFileToSave(const std::string&, const std::string&, const std::string&,
                                 const std::string&) override {
        return saveAnswer;
    }
    void BeginWait() override {}
    void EndWait() override {}

    std::string openAnswer;
    std::string saveAnswer;
};

}  // namespace appcore::testing

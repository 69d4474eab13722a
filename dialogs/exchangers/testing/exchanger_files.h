#pragma once

// The file choosers of the exchanger dialogs' tests: the file a test chooses
// to open, none chosen otherwise, and no file chosen to save.

#include <string>

#include "appcore/document_files.h"

namespace exchangers::testing {

class ChosenExchangerFiles : public appcore::DocumentFiles {
public:
    std::string ChooseFileToOpen(const std::string&, const std::string&, const std::string&) override {
        return toOpen;
    }
    std::string ChooseFileToSave(const std::string&, const std::string&, const std::string&,
                                 const std::string&) override {
        return {};
    }
    void BeginWait() override {}
    void EndWait() override {}

    std::string toOpen;
};

}  // namespace exchangers::testing

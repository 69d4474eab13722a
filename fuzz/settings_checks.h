// Shared by the targets of the settings files: a message box that shows
// nothing (a file without its begin marker is reported, not thrown), and the
// promise that settings read from a file, written and read again, are the
// same settings.
#pragma once

#include <string>

#include "framework/calyx_exception.h"
#include "framework/messages.h"
#include "framework/settings_files.h"
#include "fuzz/fuzz_support.h"

namespace fuzz {

class SilentMessages : public framework::MessagePresenter {
public:
    SilentMessages() { framework::SetMessagePresenter(this); }
    ~SilentMessages() override { framework::SetMessagePresenter(nullptr); }
    void ShowError(const std::string&, const std::string&) override {}
    void ShowPlain(const std::string&, const std::string&) override {}
    int AskYesNo(const std::string&, const std::string&) override { return framework::kIdNo; }
};

// write(settings, path) and read(settings, path) are one form's writer and
// reader. The writer refuses values with control bytes, which the readers
// take: such settings are not written.
template <typename Settings, typename Write, typename Read>
void expectWrittenReadsBack(const Settings& settings, Write write, Read read) {
    Settings copy = settings;
    const std::string path = scratchPath("written");
    try {
        write(copy, path);
    } catch (const framework::CCalyxException&) {
        return;
    }
    Settings again;
    read(again, path);
    if (again.BuildProtectedText() != settings.BuildProtectedText())
        fuzzFault("written settings read back differently");
}

}  // namespace fuzz

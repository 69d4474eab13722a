// Build tool: writes a shipped settings file in its protected form from the
// readable plain form.
//   calyx_settings_writer configuration|preferences <plain.txt> <out.bin>

#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>

#include "framework/calyx_exception.h"
#include "framework/messages.h"
#include "framework/settings_files.h"
#include "platform/atomic_file.h"

namespace {

// Any message the reader shows means the source is not a settings file.
class FailingPresenter : public framework::MessagePresenter {
public:
    // Throwing instead of displaying carries a message raised during the read or write up to the
    // catch in main, which prints it and returns 1.
    void ShowError(const std::string& /*caption*/, const std::string& text) override {
        throw std::runtime_error(text.empty() ? "the file is not a settings file" : text);
    }
    void ShowPlain(const std::string& caption, const std::string& text) override { ShowError(caption, text); }
    // Answers no at once, so a build never waits for a person.
    int AskYesNo(const std::string& /*caption*/, const std::string& /*text*/) override { return framework::kIdNo; }
};

}  // namespace

// Returns 0 when the file is written, 1 when reading or writing throws, and 2 for wrong arguments.
int main(int argc, char** argv) {
    if (argc != 4 || (std::strcmp(argv[1], "configuration") != 0 && std::strcmp(argv[1], "preferences") != 0)) {
        std::fprintf(stderr, "usage: %s configuration|preferences <plain.txt> <out.bin>\n", argv[0]);
        return 2;
    }
    platform::ignoreFileSizeSignal();
    FailingPresenter presenter;
    // Must come before the read, so that its messages reach the throwing presenter. The presenter
    // is registered by address and has to outlive the calls that may use it.
    framework::SetMessagePresenter(&presenter);
    try {
        std::filesystem::path target(argv[3]);
        // A bare file name has an empty parent path, which is no directory to create.
        if (target.has_parent_path())
            std::filesystem::create_directories(target.parent_path());
        framework::CConfiguration configuration;
        framework::CPreferences preferences;
        // The cast gives both arms the common base type, so the reference binds to the chosen
        // object itself. The argument was checked above, so anything but "configuration" is
        // "preferences" here.
        framework::CProtectedSettingsFile& store =
            std::strcmp(argv[1], "configuration") == 0
                ? static_cast<framework::CProtectedSettingsFile&>(configuration)
                : preferences;
        store.ReadPlainFileFrom(argv[2]);
        store.WriteProtectedFileTo(argv[3]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s: %s\n", argv[0], argv[2], error.what());
        return 1;
    }
    return 0;
}

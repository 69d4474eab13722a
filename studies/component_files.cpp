/*
 * Loads a component from a file and saves one under a name the user chooses, turning the failures
 * it catches into messages. Saving runs in a fixed order: check and store the input, choose the
 * path, complete the extension, remember the path, write.
 */
#include "studies/component_files.h"

#include <filesystem>
#include <system_error>

#include "framework/calyx_exception.h"
#include "framework/component.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/settings_files.h"
#include "platform/archive.h"
#include "studies/document_files.h"
#include "studies/last_file_folder.h"
#include "studies/study_documents.h"

namespace studies {
namespace {

constexpr int kSaveFailed = 5025;
constexpr int kLoadFailed = 5102;
constexpr const char* kTitle = "Save As";

}  // namespace

std::string ComponentFileFolder() {
    if (!LastFileFolder().empty())
        return LastFileFolder();
    std::error_code error;
    const std::filesystem::path here = std::filesystem::current_path(error);
    return error ? std::string() : here.string();
}

// True also covers a load that ended in a warning: its message is shown and the component counts
// as loaded. Any other exception code gives false.
bool LoadComponentFile(framework::CComponent& component, const std::string& path) {
    try {
        // A file that cannot be opened is reported as one that cannot be
        // read.
        if (component.LoadFromFile(path) != 0) {
            framework::ShowErrorMessage(kLoadFailed);
            return false;
        }
    } catch (const platform::ArchiveError&) {
        framework::ShowErrorMessage(kLoadFailed);
        return false;
    } catch (const framework::CCalyxException& failure) {
        framework::ShowPlainMessage(failure.GetMessage());
        return failure.GetCode() == framework::kCodeWarning;
    }
    return true;
}

void SaveComponentFile(framework::CComponent& component, const std::function<bool()>& checkAndStore,
                       DocumentFiles& files, const ComponentFileType& type) {
    if (!checkAndStore())
        return;
    std::string path = files.ChooseFileToSave(kTitle, ComponentFileFolder(), type.filter);
    if (path.empty())
        return;
    std::string folder, name;
    SplitDocumentPath(path, folder, name);
    // Looks at the name alone, so a dot in a folder does not count. With extension .rcf, Study
    // becomes Study.rcf, while Study.v2 stays as typed.
    if (!type.extension.empty() && name.find('.') == std::string::npos) {
        path += type.extension;
        // The chooser asked about the name it was given, not this one.
        std::error_code error;
        // With the error argument a failed check gives false instead of throwing, and the save
        // goes on without a question.
        if (std::filesystem::exists(path, error) &&
            framework::CurrentPresenter().AskYesNo(framework::CurrentConfiguration().PROGRAMTITLE,
                                                   path + " already exists.\nDo you want to replace it?") !=
                framework::kIdYes)
            return;
    }
    // Set before the write, so the choice is remembered even when saving fails.
    LastFileFolder() = path;
    if (component.SaveToFile(path) != 0)
        framework::ShowErrorMessage(kSaveFailed);
}

}  // namespace studies

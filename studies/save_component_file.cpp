#include "studies/save_component_file.h"

#include <filesystem>
#include <system_error>

#include "framework/component.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/settings_files.h"
#include "studies/document_files.h"
#include "studies/last_file_folder.h"
#include "studies/study_documents.h"

namespace studies {
namespace {

constexpr int kSaveFailed = 5025;
constexpr const char* kTitle = "Save As";

}  // namespace

std::string FirstFileFolder() {
    if (!LastFileFolder().empty())
        return LastFileFolder();
    std::error_code error;
    const std::filesystem::path here = std::filesystem::current_path(error);
    return error ? std::string() : here.string();
}

void SaveComponentFile(framework::CComponent& component, const std::function<bool()>& checkAndStore,
                       DocumentFiles& files, const ComponentFileType& type) {
    if (!checkAndStore())
        return;
    std::string path = files.ChooseFileToSave(kTitle, FirstFileFolder(), type.filter);
    if (path.empty())
        return;
    std::string folder, name;
    SplitDocumentPath(path, folder, name);
    if (name.find('.') == std::string::npos) {
        path += type.extension;
        // The chooser asked about the name it was given, not this one.
        std::error_code error;
        if (std::filesystem::exists(path, error) &&
            framework::CurrentPresenter().AskYesNo(framework::CurrentConfiguration().PROGRAMTITLE,
                                                   path + " already exists.\nDo you want to replace it?") !=
                framework::kIdYes)
            return;
    }
    LastFileFolder() = path;
    if (component.SaveToFile(path) != 0)
        framework::ShowErrorMessage(kSaveFailed);
}

}  // namespace studies

#include "dialogs/exchangers/save_heat_exchanger.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "components/heat_exchanger.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/settings_files.h"
#include "studies/document_files.h"
#include "studies/last_file_folder.h"
#include "studies/study_documents.h"

namespace exchangers {
namespace {

constexpr int kSaveFailed = 5025;
constexpr const char* kTitle = "Save As";
constexpr const char* kFilter = "Exchanger Definition (*.exc);;All files (*)";
constexpr const char* kExtension = ".exc";

}  // namespace

std::string FirstFileFolder() {
    if (!studies::LastFileFolder().empty())
        return studies::LastFileFolder();
    std::error_code error;
    const std::filesystem::path here = std::filesystem::current_path(error);
    return error ? std::string() : here.string();
}

void SaveHeatExchanger(components::CHeatExchanger& exchanger, const std::function<bool()>& checkAndStore,
                       studies::DocumentFiles& files) {
    if (!checkAndStore())
        return;
    std::string path = files.ChooseFileToSave(kTitle, FirstFileFolder(), kFilter);
    if (path.empty())
        return;
    std::string folder, name;
    studies::SplitDocumentPath(path, folder, name);
    if (name.find('.') == std::string::npos) {
        path += kExtension;
        // The chooser asked about the name it was given, not this one.
        std::error_code error;
        if (std::filesystem::exists(path, error) &&
            framework::CurrentPresenter().AskYesNo(framework::CurrentConfiguration().PROGRAMTITLE,
                                                   path + " already exists.\nDo you want to replace it?") !=
                framework::kIdYes)
            return;
    }
    studies::LastFileFolder() = path;
    if (exchanger.SaveToFile(path) != 0)
        framework::ShowErrorMessage(kSaveFailed);
}

}  // namespace exchangers

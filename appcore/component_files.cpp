/*
 * Lets a component dialog read and write its definition files, with the questions to the user
 * going through DocumentFiles. Loading takes two calls: ChooseComponentFileToOpen yields a path,
 * which LoadComponentFile then parses into the component. Saving is one call that stores, asks and
 * writes. Both directions share LastFileFolder(), so a load moves the folder where the next save
 * starts, and the reverse.
 */
#include "appcore/component_files.h"

#include <filesystem>
#include <system_error>

#include "appcore/chosen_files.h"
#include "appcore/document_files.h"
#include "appcore/last_file_folder.h"
#include "framework/calyx_exception.h"
#include "framework/component.h"
#include "framework/file_changes.h"
#include "framework/messages.h"
#include "platform/archive.h"
#include "platform/atomic_file.h"
#include "platform/user_file.h"

namespace appcore {
namespace {

constexpr int kComponentSaveFailed = 5025;
constexpr int kLoadFailed = 5102;
constexpr const char* kTitle = "Save As";

}  // namespace

ComponentFileType ExchangerFileType() { return {"Exchanger Definition (*.exc);;All files (*)", ".exc"}; }

ComponentFileType CompressorFileType() { return {"Compressor Definition (*.cmp);;All files (*)", ".cmp"}; }

std::string ComponentFileFolder() {
    std::string folder = LastChosenFolder();
    if (!folder.empty())
        return folder;
    // The error_code form reports failure without throwing, for instance when the current folder
    // has been deleted; the chooser then gets an empty folder.
    std::error_code error;
    const std::filesystem::path here = std::filesystem::current_path(error);
    return error ? std::string() : here.string();
}

std::string ChooseComponentFileToOpen(DocumentFiles& files, const ComponentFileType& type) {
    const std::string chosen = files.ChooseFileToOpen("Open file ...", ComponentFileFolder(), type.filter);
    if (chosen.empty())
        return {};
    const std::string path = UniqueFileToOpen(chosen, type.extension);
    if (path.empty())
        return {};
    // Set only after both early returns, so a cancelled chooser leaves the earlier folder in
    // place. The whole path is stored: "/data/a.exc" makes LastChosenFolder give "/data".
    LastFileFolder() = path;
    return path;
}

bool LoadComponentFile(framework::CComponent& component, const std::string& path) {
    const platform::UserFile file = platform::readUserFile(path, platform::kLargestUserDataFile);
    if (!file.wasRead()) {
        framework::ShowOpenFailedMessage(kLoadFailed, path, file.reason);
        // Another's component may be there: a save over it asks first.
        if (file.outcome != platform::UserFileOutcome::absent)
            framework::RememberProgramFile(path, file.stamp);
        return false;
    }
    try {
        component.LoadFromFileBytes(file.bytes, path);
    } catch (const platform::ArchiveError& failure) {
        // Where the content stopped being a component of this kind.
        framework::ShowInvalidContentMessage(kLoadFailed, path, failure.what());
        return false;
    } catch (const framework::CCalyxException& failure) {
        framework::ShowPlainMessage(failure.GetMessage());
        // A warning falls through to the code below and counts as loaded; any other code ends the
        // load here.
        if (failure.GetCode() != framework::kCodeWarning)
            return false;
    }
    // The stamp comes from the read that supplied the bytes and is not taken anew after parsing.
    framework::RememberProgramFile(path, file.stamp);
    return true;
}

void SaveComponentFile(framework::CComponent& component, const std::function<bool()>& checkAndStore,
                       DocumentFiles& files, const ComponentFileType& type) {
    // Must come first: the name offered and the bytes written below are taken from the component
    // after this store.
    if (!checkAndStore())
        return;
    const std::string chosen = files.ChooseFileToSave(
        kTitle, ComponentFileFolder(), OfferedFileName(component.GetName(), type.extension), type.filter);
    if (chosen.empty())
        return;
    const std::string path = FileToSave(chosen, type.extension);
    if (path.empty())
        return;
    // Set before the write, so the next chooser starts in this folder even if the save fails.
    LastFileFolder() = path;
    // Another program, or another window of this one, may have written the
    // file since the program read or wrote it. A link chosen by the user
    // stays; the file behind it is written.
    try {
        framework::SaveProgramFile(path, component.FileBytes(), platform::FileOwner::user);
    } catch (const platform::FileError& failure) {
        framework::ShowSaveFailedMessage(kComponentSaveFailed, path, failure);
    }
}

}  // namespace appcore

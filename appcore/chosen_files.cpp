#include "appcore/chosen_files.h"

#include <filesystem>
#include <system_error>

#include "framework/comparison_predicates.h"
#include "framework/messages.h"
#include "platform/file_name_text.h"

namespace appcore {

void SplitDocumentPath(const std::string& path, std::string& folder, std::string& name) {
    const auto slash = path.rfind('/');
    folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
    name = slash == std::string::npos ? path : path.substr(slash + 1);
}

namespace {

bool NameHasDot(const std::string& path) {
    std::string folder, name;
    SplitDocumentPath(path, folder, name);
    return name.find('.') != std::string::npos;
}

bool Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

}  // namespace

std::string OfferedFileName(const std::string& title, const std::string& extension) {
    if (title.empty() || title.find('/') != std::string::npos)
        return {};
    const std::string name = platform::fileNameOfText(title);
    const bool hasExtension = name.size() >= extension.size() &&
                              framework::CompareNoCase(name.substr(name.size() - extension.size()), extension) == 0;
    return hasExtension ? name : name + extension;
}

std::string FileToOpen(const std::string& path, const std::string& extension) {
    if (Exists(path) || NameHasDot(path))
        return path;
    return path + extension;
}

std::string FileToSave(const std::string& path, const std::string& extension) {
    if (extension.empty() || NameHasDot(path))
        return path;
    const std::string extended = path + extension;
    if (Exists(extended) &&
        framework::AskYesNoUtf8(extended + " already exists.\nDo you want to replace it?") != framework::kIdYes)
        return {};
    return extended;
}

}  // namespace appcore

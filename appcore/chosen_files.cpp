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

bool EndsWithNoCase(const std::string& name, const std::string& ending) {
    return name.size() >= ending.size() &&
           framework::CompareNoCase(name.substr(name.size() - ending.size()), ending) == 0;
}

bool Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

}  // namespace

std::string OfferedFileName(const std::string& title, const std::string& extension) {
    if (title.find('/') != std::string::npos)
        return {};
    const std::size_t first = title.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const std::string name = platform::fileNameOfText(title.substr(first, title.find_last_not_of(' ') + 1 - first));
    return EndsWithNoCase(name, extension) ? name : name + extension;
}

std::string WithKindExtension(const std::string& path, const std::string& extension) {
    return EndsWithNoCase(path, extension) ? path : path + extension;
}

std::string FileToOpen(const std::string& path, const std::string& extension) {
    return Exists(path) ? path : WithKindExtension(path, extension);
}

std::string FileToSave(const std::string& path, const std::string& extension) {
    const std::string extended = WithKindExtension(path, extension);
    if (extended != path && Exists(extended) &&
        framework::AskYesNoUtf8(extended + " already exists.\nDo you want to replace it?") != framework::kIdYes)
        return {};
    return extended;
}

}  // namespace appcore
